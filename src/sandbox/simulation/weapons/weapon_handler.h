#pragma once

#include <span>

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class Collider;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PickableWeapon;

// The hands of a character, which hold at most one weapon. Fields: hand (the parent of a held weapon), targetParent.
class WeaponHandler : public Component {
public:
    void Describe(Fields& fields) override;

    bool HaveWeapon() const { return Weapon() != nullptr; }
    PickableWeapon* Weapon() const { return _currentPickableWeapon; }
    ChooseType WeaponType() const;

    void PlaceWeapon(PickableWeapon& weapon);
    // Does nothing with empty hands.
    void DropWeapon();
    // One shot when the held weapon is a gun.
    void MakeOneAttack();

    // These need a held weapon.
    void DisableCollision(std::span<const Ref<Collider>> /*ownerColliders*/) {}
    void EnableCollision(std::span<const Ref<Collider>> /*ownerColliders*/) {}
    void StartAttack() {}
    void StopAttack() {}
    void RotateHands(float angle) { _targetParent->SetLocalRotation(angle); }

private:
    Ref<Object> _hand;
    Ref<Object> _targetParent;
    Ref<PickableWeapon> _currentPickableWeapon;
};

}  // namespace tumbleyard::Sandbox
