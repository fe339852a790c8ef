/*
 * Flies pooled icons from a collected object to a UI element. The world position is turned into a
 * screen point once, and each icon then runs its own sequence of burst, pause and approach. On
 * arrival the icon goes back to the pool and the caller is told, so an amount of 0 tells it
 * nothing.
 */
#include "sandbox/shell/collectables/fly_icons.h"

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "toolkit/helpers/d_math.h"

namespace tumbleyard::Sandbox {

void FlyIconUI::Describe(Fields& fields) {
    fields.Required("image", _image);
}

void FlyIconUI::SetSprite(const Sprite* sprite) {
    _image->SetSprite(sprite);
}

UiRect& FlyIconUI::RectTransform() const {
    return GetObject().Get<UiRect>();
}

void FlyIconsFabric::Describe(Fields& fields) {
    fields.Required("parent", _parent);
    fields.Required("iconsPool", _iconsPool);
    fields.Optional("ease", _ease);
    fields.Optional("moveDuration", _moveDuration);
    fields.Optional("flyDelay", _flyDelay);
    fields.Optional("radius", _radius);
    fields.Optional("flyRadiusDuration", _flyRadiusDuration);
}

void FlyIconsFabric::Construct(PoolHub& poolHub, CameraConverter& cameraConverter) {
    _poolHub = poolHub;
    _camera = cameraConverter.MainCamera();
}

void FlyIconsFabric::SpawnIcons(const Sprite* sprite, const UiRect& target, Vec2 collectedPosition, int amount,
                                const std::function<void()>& onComplete) {
    const Vec2 start = _camera->WorldToScreenPoint(collectedPosition);
    for (int i = 0; i < amount; ++i) {
        Object& icon = _poolHub->Spawn(*_iconsPool, {});
        icon.Get<FlyIconUI>().SetSprite(sprite);
        icon.SetParent(&_parent->GetObject(), Keep::LocalPose);
        // A pooled icon may still carry the scale of an earlier use, so it is set afresh after the
        // change of parent.
        icon.SetLocalScale({1, 1});
        icon.SetPosition(start);
        // With the default durations an icon flies for 0.3 + 0.5 = 0.8 seconds, plus a random
        // pause that spreads the arrivals. The target's position is read now, so a target that
        // moves later is not followed.
        Sequence(&icon)
            .Append(TweenMove(icon, start + RandomPoint(), _flyRadiusDuration).SetEase(_ease))
            .AppendInterval(Nox::DMath::RandomFloat(Rng(), _flyDelay))
            .Append(TweenMove(icon, target.GetObject().Position(), _moveDuration).SetEase(_ease))
            .OnComplete(this, [this, &icon, onComplete] {
                _poolHub->Despawn(*_iconsPool, icon);
                onComplete();
            });
    }
}

Vec2 FlyIconsFabric::RandomPoint() const {
    // The angle is random but the length is fixed, so the burst ends on a circle, by default 50
    // pixels from the start.
    return DirectionOf(Nox::DMath::RandomFloat(Rng(), {0, 360})) * _radius;
}

}  // namespace tumbleyard::Sandbox
