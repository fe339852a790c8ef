#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class Collider;
class FixedJoint;
class IkRig;
class LimbSolver;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PickableWeapon;
class PickableWeaponData;
class PuppetMaster2D;
class PuppetRotator;

// The hands of a character: they hold at most one weapon, aim it and keep both on it.
//
// Fields: the private members down to recoilObject.
class WeaponHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    bool HaveWeapon() const { return Weapon() != nullptr; }
    PickableWeapon* Weapon() const { return _currentPickableWeapon; }
    // Of the weapon that is held, or was held last.
    ChooseType WeaponType() const;
    Object& FrontHand() const { return *_frontHand; }
    Object& BackHand() const { return *_backHand; }

    void PlaceWeapon(PickableWeapon& weapon);
    // Does nothing with empty hands.
    void DropWeapon();
    // One shot when the held weapon is a gun.
    void MakeOneAttack();
    // Kicks the front hand up by the angle and back.
    void PlayRecoil(float angle, float duration);

    // These need a held weapon.
    void DisableCollision(std::span<const Ref<Collider>> ownerColliders);
    void EnableCollision(std::span<const Ref<Collider>> ownerColliders);
    void StartAttack();
    void StopAttack();
    // Degrees above the horizon; the weapon's pose shifts and clamps them.
    void RotateHands(float angle);

private:
    void SetHandsBusy(bool busy);
    void SeatWeapon();
    void CreateJoint();
    void RemoveJoint();
    void OnPuppetRotate();

    Ref<IkRig> _globalControl;
    Ref<PuppetMaster2D> _puppetMaster2D;
    Ref<PuppetRotator> _puppetRotator;
    std::vector<Ref<LimbSolver>> _limbSolvers;
    // In the physics rig: the parent of a held weapon, and the two hands.
    Ref<Object> _hand;
    Ref<Object> _frontHand;
    Ref<Object> _backHand;
    // In the animated rig: what turns to aim, where the hands should be below it, and the handles that take them there.
    Ref<Object> _targetParent;
    Ref<Object> _frontHandTarget;
    Ref<Object> _backHandTarget;
    Ref<Object> _frontLimb;
    Ref<Object> _backLimb;
    Ref<Object> _recoilObject;

    Ref<PickableWeapon> _currentPickableWeapon;
    Ref<const PickableWeaponData> _pickableWeaponData;
    Ref<FixedJoint> _fixedJoint2D;
    Tween _pendingJoint;
    bool _activeIK = false;
};

}  // namespace tumbleyard::Sandbox
