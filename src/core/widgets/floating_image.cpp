/*
 * Moves a rect up and down and rocks its angle by two endless chains of tweens, in which each
 * finished leg starts the next towards the opposite end. Awake records the rest pose, applies the
 * starting offsets and launches the first legs. Both ends are counted from the rest pose, not from
 * the last position, so errors do not add up.
 */
#include "core/widgets/floating_image.h"

#include "platform/content/fields.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard::Core {

void FloatingImage::Describe(Fields& fields) {
    fields.Optional("verticalSpeed", _verticalSpeed);
    fields.Optional("maxVerticalOffset", _maxVerticalOffset);
    fields.Optional("initVerticalOffset", _initVerticalOffset);
    fields.Optional("verticalEase", _verticalEase);
    fields.Optional("angularSpeed", _angularSpeed);
    fields.Optional("maxAngularOffset", _maxAngularOffset);
    fields.Optional("initAngularOffset", _initAngularOffset);
    fields.Optional("angularEase", _angularEase);
}

void FloatingImage::Awake() {
    _rect = GetObject().Get<UiRect>();
    _initPosition = _rect->AnchoredPosition();
    _initAngle = GetObject().LocalRotation();
    _rect->SetAnchoredPosition(_initPosition + Vec2(0, _initVerticalOffset));
    GetObject().SetLocalRotation(_initAngle + _initAngularOffset);

    // The speed divides the distance in Bob and Rock, so it must be above 0. With no offset, the
    // legs would have no length and restart one another without pause.
    if (_verticalSpeed > 0 && _maxVerticalOffset != 0) Bob(1);
    if (_angularSpeed > 0 && _maxAngularOffset != 0) Rock(1);
}

void FloatingImage::OnEnable() {
    _bob.Play();
    _rock.Play();
}

void FloatingImage::OnDisable() {
    _bob.Pause();
    _rock.Pause();
}

void FloatingImage::Bob(float side) {
    const float from = _rect->AnchoredPosition().y;
    const float to = _initPosition.y + side * _maxVerticalOffset;
    const auto place = [this](float y) { _rect->SetAnchoredPosition({_initPosition.x, y}); };
    // Distance over speed keeps the pace equal on legs of unequal length: with a maximum of 10, a
    // start at 4 and a speed of 5, the first leg takes 1.2 s and the later ones 4 s.
    _bob = TweenValue(this, from, to, std::abs(to - from) / _verticalSpeed, place)
               .SetEase(_verticalEase)
               .OnComplete(this, [this, side] { Bob(-side); });
}

void FloatingImage::Rock(float side) {
    // Takes the angle as a signed turn from 0: a rotation of 350 counts as -10, so a leg to 10 is
    // timed for 20 degrees and not 340.
    const float from = DeltaAngle(0, GetObject().LocalRotation());
    const float to = _initAngle + side * _maxAngularOffset;
    _rock = TweenLocalRotation(GetObject(), to, std::abs(to - from) / _angularSpeed)
                .SetEase(_angularEase)
                .OnComplete(this, [this, side] { Rock(-side); });
}

}  // namespace tumbleyard::Core
