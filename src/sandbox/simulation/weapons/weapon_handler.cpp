#include "sandbox/simulation/weapons/weapon_handler.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/weapons/range_pickable_weapon.h"

namespace tumbleyard::Sandbox {

void WeaponHandler::Describe(Fields& fields) {
    fields.Required("hand", _hand);
    fields.Required("targetParent", _targetParent);
}

ChooseType WeaponHandler::WeaponType() const {
    return _currentPickableWeapon->Data->Type;
}

void WeaponHandler::PlaceWeapon(PickableWeapon& weapon) {
    _currentPickableWeapon = weapon;
    weapon.GetObject().SetParent(_hand);
}

void WeaponHandler::DropWeapon() {
    if (HaveWeapon()) _currentPickableWeapon->GetObject().SetParent(nullptr);
    _currentPickableWeapon = nullptr;
}

void WeaponHandler::MakeOneAttack() {
    if (auto* gun = dynamic_cast<RangePickableWeapon*>(Weapon())) gun->Shoot();
}

}  // namespace tumbleyard::Sandbox
