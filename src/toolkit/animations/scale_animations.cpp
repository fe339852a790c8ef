/*
 * Builds the tweens that grow or shrink a target. A plain scale runs once towards a value or back
 * from it, while a punch keeps its last tween and the resting scale between calls so that repeated
 * punches start alike.
 */
#include "toolkit/animations/scale_animations.h"

#include "platform/content/fields.h"

namespace tumbleyard::Nox {

Tween ScaleAnimation::CreateTween() {
    // Only the x scale is read, as the scaling is even.
    const float end = _isFrom ? EndOfFromTween(Target().LocalScale().x) : CalculatedTo();
    const Tween tween = TweenScale(Target(), end, CalculatedDuration());
    return _isFrom ? tween.From(CalculatedTo()) : tween;
}

void PunchAnimation::Describe(Fields& fields) {
    DAnimation::Describe(fields);
    fields.Optional("vibratio", _vibratio);
    fields.Optional("elasity", _elasity);
}

Tween PunchAnimation::CreateTween() {
    _lastPunch.Kill();
    if (!_originalScale) _originalScale = GetObject().LocalScale();
    // Without this reset a punch that cuts off another would start from whatever scale the killed
    // tween left.
    GetObject().SetLocalScale(*_originalScale);
    const float amount = CalculatedTo();
    _lastPunch = TweenPunchScale(Target(), amount, CalculatedDuration(), _vibratio, _elasity);
    return _lastPunch;
}

}  // namespace tumbleyard::Nox
