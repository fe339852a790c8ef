#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace tumbleyard {
class Camera;
class Image;
class ObjectPool;
class Sprite;
class UiRect;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CameraConverter;
class PoolHub;

// One icon on its way from the world to the UI. Fields: image.
class FlyIconUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSprite(const Sprite* sprite);
    UiRect& RectTransform() const;

private:
    Ref<Image> _image;
};

// Sends icons from a point of the world to a place in the UI: they burst out, linger, and close in on it.
//
// Fields: parent (what they fly in), iconsPool, ease, radius (pixels) and flyRadiusDuration of the burst, flyDelay
// (least and most seconds of lingering), moveDuration.
class FlyIconsFabric : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub, CameraConverter& cameraConverter);

    // `onComplete` runs for each icon that arrives.
    void SpawnIcons(const Sprite* sprite, const UiRect& target, Vec2 collectedPosition, int amount,
                    const std::function<void()>& onComplete);
    // One offset of the burst.
    Vec2 RandomPoint() const;

private:
    Ref<UiRect> _parent;
    Ref<ObjectPool> _iconsPool;
    Ease _ease = Ease::InOutBack;
    float _moveDuration = 0.5f;
    Vec2 _flyDelay;
    float _radius = 50;
    float _flyRadiusDuration = 0.3f;
    Ref<PoolHub> _poolHub;
    Ref<Camera> _camera;
};

}  // namespace tumbleyard::Sandbox
