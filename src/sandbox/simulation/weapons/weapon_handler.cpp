/*
 * Puts a weapon in a character's hands, keeps the arms on it and lets it go. PlaceWeapon parents
 * it to the hand as a kinematic body; if its data asks for a joint, one takes over after a delay
 * and the body turns dynamic. While the hands are busy, LateUpdate steers both limbs to their
 * targets, and RotateHands aims by turning _targetParent. DropWeapon undoes the hold, while a
 * weapon destroyed in the hands is noticed by LateUpdate.
 */
#include "sandbox/simulation/weapons/weapon_handler.h"

#include "platform/animation/rig/ik_rig.h"
#include "platform/animation/rig/limb_solver.h"
#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/guns/range_pickable_weapon.h"
#include "sandbox/simulation/props/disable_collision.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"

namespace tumbleyard::Sandbox {

namespace {

// Real seconds that the arms get to reach their pose before the weapon starts to pull on them.
constexpr float kJointDelay = 0.3f;

}  // namespace

void WeaponHandler::Describe(Fields& fields) {
    fields.Required("globalControl", _globalControl);
    fields.Required("puppetMaster", _puppetMaster2D);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("limbSolvers", _limbSolvers);
    fields.Required("hand", _hand);
    fields.Required("frontHand", _frontHand);
    fields.Required("backHand", _backHand);
    fields.Required("targetParent", _targetParent);
    fields.Required("frontHandTarget", _frontHandTarget);
    fields.Required("backHandTarget", _backHandTarget);
    fields.Required("frontLimb", _frontLimb);
    fields.Required("backLimb", _backLimb);
    fields.Required("recoilObject", _recoilObject);
}

void WeaponHandler::Awake() {
    SetHandsBusy(false);
    _puppetRotator->OnRotate.Add(this, &WeaponHandler::OnPuppetRotate);
}

void WeaponHandler::LateUpdate() {
    if (!_activeIK) return;
    if (!HaveWeapon()) {
        // It was destroyed in the hands.
        RemoveJoint();
        SetHandsBusy(false);
        return;
    }
    _frontLimb->SetPosition(_frontHandTarget->Position());
    _backLimb->SetPosition(_backHandTarget->Position());
    // Moved after the limbs are set, so the back limb takes up this place at the next LateUpdate.
    _backHandTarget->SetPosition(Weapon()->BackHandPoint().Position() - _puppetMaster2D->HandOffset());
}

ChooseType WeaponHandler::WeaponType() const {
    return _pickableWeaponData->Type;
}

void WeaponHandler::PlaceWeapon(PickableWeapon& weapon) {
    // Data may be filled in only by Init, and the pose and joint settings below come from it.
    weapon.Init();
    RemoveJoint();
    SetHandsBusy(true);
    _currentPickableWeapon = weapon;
    _pickableWeaponData = weapon.Data;
    // Comes before OnPickUp: with no holder yet, a loose weapon mirrors itself to the puppet's
    // side, and later turns are left to the hand.
    weapon.Rotate(_puppetRotator->GetLookSide());
    weapon.OnPickUp(*this);
    weapon.GetObject().SetParent(_hand);
    SeatWeapon();
    // Kinematic, so that forces do not pull it from the hand; it stays so if no joint is asked
    // for.
    weapon.GetRigidbody().SetType(BodyType::Kinematic);
    if (_pickableWeaponData->CreateJoint) _pendingJoint = DelayedCall(this, kJointDelay, [this] { CreateJoint(); });
    _frontHandTarget->SetLocalPosition(_pickableWeaponData->FrontHandPosition);
}

void WeaponHandler::DropWeapon() {
    if (!HaveWeapon()) return;
    PickableWeapon& weapon = *Weapon();
    RemoveJoint();
    SetHandsBusy(false);
    weapon.GetObject().SetParent(nullptr);
    weapon.OnThrowOut();
    weapon.GetRigidbody().SetType(BodyType::Dynamic);
    // Needs the holder cleared by OnThrowOut, or Rotate would only note the side and leave the
    // scale mirrored.
    weapon.DefaultRotate();
    _currentPickableWeapon = nullptr;
}

void WeaponHandler::SetHandsBusy(bool busy) {
    _activeIK = busy;
    for (LimbSolver* solver : _limbSolvers) solver->SetWeight(busy ? 1 : 0);
    if (busy) {
        _globalControl->BlockHandHandles();
    } else {
        _globalControl->UnlockHandHandles();
    }
}

void WeaponHandler::SeatWeapon() {
    Weapon()->GetObject().SetLocalPose(_pickableWeaponData->LocalHandPosition, _pickableWeaponData->LocalHandRotation);
}

void WeaponHandler::CreateJoint() {
    if (!HaveWeapon()) return;
    // A finger may have moved it meanwhile, and the joint would keep it there.
    SeatWeapon();
    Rigidbody& body = Weapon()->GetRigidbody();
    _fixedJoint2D = _hand->Add<FixedJoint>();
    _fixedJoint2D->SetConnectedBody(&body);
    // Left to forces only now that the joint holds it.
    body.SetType(BodyType::Dynamic);
}

void WeaponHandler::RemoveJoint() {
    // A weapon dropped within the delay would otherwise leave a timer that joins the next one too
    // early.
    _pendingJoint.Kill();
    if (_fixedJoint2D) _fixedJoint2D->RemoveNow();
}

void WeaponHandler::OnPuppetRotate() {
    if (HaveWeapon()) Weapon()->Rotate(_puppetRotator->GetLookSide());
}

void WeaponHandler::RotateHands(float angle) {
    const PickableWeaponData& pose = *_pickableWeaponData;
    const float rotation = angle + pose.AngelOffset;
    // With an angle of 80, an offset of 15 and a border of -90 to 90, rotation is 95 and the
    // parent turns to 90.
    _targetParent->SetLocalRotation(Clamp(rotation, pose.RotationBorder.x, pose.RotationBorder.y));
    if (!pose.SecondPosition) return;
    // Measured on the unclamped rotation: between 30 and 60, a rotation of 45 gives 0.5 and puts
    // the front hand target halfway.
    const float share = InverseLerp(pose.SecondPositionAngel.x, pose.SecondPositionAngel.y, rotation);
    _frontHandTarget->SetLocalPosition(Lerp(pose.FrontHandPosition, pose.SecondFrontHandPosition, share));
}

void WeaponHandler::PlayRecoil(float angle, float duration) {
    Sequence(this)
        .Append(TweenLocalRotation(*_recoilObject, angle, duration / 2))
        .Append(TweenLocalRotation(*_recoilObject, 0, duration / 2));
}

void WeaponHandler::DisableCollision(std::span<const Ref<Collider>> ownerColliders) {
    if (!_currentPickableWeapon->DisableCollisionOnPickUp()) return;
    _currentPickableWeapon->BeforeDisableCollision();
    IgnoreCollisions(_currentPickableWeapon->Colliders(), ownerColliders, true);
}

void WeaponHandler::EnableCollision(std::span<const Ref<Collider>> ownerColliders) {
    // Call this before DropWeapon, which clears the weapon it works on.
    if (!_currentPickableWeapon->DisableCollisionOnPickUp()) return;
    _currentPickableWeapon->BeforeEnableCollision();
    IgnoreCollisions(_currentPickableWeapon->Colliders(), ownerColliders, false);
}

void WeaponHandler::StartAttack() {
    _currentPickableWeapon->StartAttack();
}

void WeaponHandler::StopAttack() {
    _currentPickableWeapon->StopAttack();
}

void WeaponHandler::MakeOneAttack() {
    // Any other kind of weapon fails the cast, and nothing happens.
    if (auto* gun = dynamic_cast<RangePickableWeapon*>(Weapon())) gun->Shoot();
}

}  // namespace tumbleyard::Sandbox
