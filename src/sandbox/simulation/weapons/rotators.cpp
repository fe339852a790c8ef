/*
 * Mirrors weapons by negating their horizontal scale, and turns chosen parts further to match.
 * ObjectRotator remembers its side, so asking twice for the same one mirrors once; VisualRotator
 * keeps no record and applies its change at every call.
 */
#include "sandbox/simulation/weapons/rotators.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void ObjectRotator::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("defaultLookSide", _defaultLookSide);
}

void ObjectRotator::Init() {
    _currentLookSide = _defaultLookSide;
    if (!_target) _target = GetObject();
}

bool ObjectRotator::Rotate(LookSide side) {
    if (side == _currentLookSide) return false;
    _currentLookSide = side;
    // A scale of (2, 1) becomes (-2, 1), and the next turn brings it back.
    _target->SetLocalScale(_target->LocalScale() * Vec2{-1, 1});
    return true;
}

void VisualRotator::Describe(Fields& fields) {
    fields.Optional("flipRotation", _flipRotation);
    fields.Optional("flipScale", _flipScale);
    fields.Required("targets", _targets);
}

void VisualRotator::Rotate() const {
    for (Object* target : _targets) {
        if (!target) continue;
        target->SetLocalScale(target->LocalScale() * Vec2(_flipScale));
        // A flipRotation of (0, 1, 0) adds half a turn about y each time.
        target->SetLocalAngles(target->LocalAngles() + 180.f * _flipRotation);
    }
}

void ResetPosition::Describe(Fields& fields) {
    fields.Optional("localPosition", _localPosition);
    fields.Operation("ResetPos", &ResetPosition::ResetPos);
}

}  // namespace tumbleyard::Sandbox
