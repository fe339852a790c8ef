#pragma once

#include <map>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Image;
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

enum class BackgroundType { City, Desert, Hills };

// The picture for one kind of background.
struct BackgroundImageMap {
    void Describe(Fields& fields);

    BackgroundType Type{};
    const tumbleyard::Sprite* Sprite = nullptr;
};

// Puts each level's background into the image beside it.
class BackgroundImageSetter : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void SetImageByType(BackgroundType type);

private:
    std::vector<BackgroundImageMap> _imageMapping;
    Ref<Image> _image;
    std::map<BackgroundType, const Sprite*> _imageDictionary;
};

}  // namespace tumbleyard::Plinkard
