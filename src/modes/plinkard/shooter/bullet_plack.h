#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Image;
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// The strip of icons that shows how many bullets are left.
class BulletPlack : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUpPlack(int count);
    // An index past either end is ignored.
    void HideBullet(int index);

private:
    const Sprite* _fullBulletSprite = nullptr;
    const Sprite* _emptyBulletSprite = nullptr;
    Ref<Image> _plack;
    Template<Image> _bulletImagePrefab;
    std::vector<Ref<Image>> _bullets;
};

}  // namespace tumbleyard::Plinkard
