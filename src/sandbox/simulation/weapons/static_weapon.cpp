/*
 * Sets up a mounted weapon's data and turns the weapon to the side it is steered to.
 */
#include "sandbox/simulation/weapons/static_weapon.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/weapons/rotators.h"

namespace tumbleyard::Sandbox {

void StaticWeapon::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    fields.Optional("defaultData", _defaultData);
    fields.Check("defaultData", _defaultData || !_autoInit, "is required with autoInit");
    fields.Required("rotateObject", _rotateObject);
}

void StaticWeapon::SetUp() {
    BaseWeapon::SetUp();
    if (_autoInit) Data = _defaultData;
}

void StaticWeapon::ChangeLookSide(float x) {
    // The visual parts flip only when Rotate reports a change, so repeated calls with the same
    // sign do not flip them back.
    if (x != 0 && _objectRotator->Rotate(x > 0 ? LookSide::Right : LookSide::Left)) RotateVFX();
}

}  // namespace tumbleyard::Sandbox
