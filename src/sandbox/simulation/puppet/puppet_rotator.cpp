/*
 * Turns a puppet by negating the horizontal scale of both rigs, and hands its character the joint
 * limits for a side or for working muscles. A flip toggles what it finds instead of setting a
 * side, so Rotate acts only when the side really changes; a repeat would undo the turn.
 */
#include "sandbox/simulation/puppet/puppet_rotator.h"

#include "platform/animation/rig/limb_solver.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/character/joint_limits.h"

namespace tumbleyard::Sandbox {

void PuppetRotator::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("animationComponent", _animationComponent);
    fields.Required("physicsComponent", _physicsComponent);
    fields.Required("mainBody", _mainBody);
    fields.Optional("flipHandle", _flipHandle);
    fields.Optional("spriteRenderers", _spriteRenderers);
    fields.Required("rightLimits", _rightLimits);
    fields.Required("leftLimits", _leftLimits);
    fields.Required("zeroLimits", _zeroLimits);
    fields.Optional("defaultSide", _defaultSide);
}

void PuppetRotator::Init() {
    Rotate(_defaultSide);
    _character->InitDefaultBoneLimits(*_zeroLimits);
    // A default side of Right matches the starting side, so Rotate returns early and raises
    // nothing; listeners still get their first call here.
    OnRotate.Raise();
}

void PuppetRotator::Rotate(LookSide lookSide) {
    if (lookSide == _lookSide) return;
    _lookSide = lookSide;
    // Has to come before the flips: scaling mirrors the bones about the root, and a root left
    // behind would throw the body across to its far side.
    ResetPhysicPosition();
    FlipScale(*_animationComponent);
    FlipScale(*_physicsComponent);
    for (LimbSolver* handle : _flipHandle) handle->SetFlip(!handle->Flip());
    for (SpriteRenderer* sprite : _spriteRenderers) sprite->SetFlipX(!sprite->FlipX());
    OnRotate.Raise();
}

void PuppetRotator::CheckDirection(float direction) {
    if (direction != 0) Rotate(direction > 0 ? LookSide::Right : LookSide::Left);
}

void PuppetRotator::ResetPhysicPosition() {
    // Must be taken before the root moves, as it is relative to the root. With the body at local
    // (3, 0), the root goes there and each child goes back by 3, which leaves the bones in place.
    const Vec2 shift = _physicsComponent->ToLocal(_mainBody->Position());
    _physicsComponent->SetPosition(_mainBody->Position());
    for (Object* part : _physicsComponent->Children()) part->SetLocalPosition(part->LocalPosition() - shift);
}

void PuppetRotator::FlipScale(Object& object) {
    object.SetLocalScale(object.LocalScale() * Vec2{-1, 1});
}

void PuppetRotator::SetLimits() {
    // The side is read at the time of the call, and Rotate does not itself choose the limits
    // again.
    _character->SetBoneLimits(_lookSide == LookSide::Left ? *_leftLimits : *_rightLimits);
}

void PuppetRotator::RemoveLimits() {
    _character->SetBoneLimits(*_zeroLimits);
}

}  // namespace tumbleyard::Sandbox
