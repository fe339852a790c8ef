#pragma once

#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/weapons/base_weapon.h"

namespace tumbleyard::Sandbox {

// A weapon that is mounted on a vehicle and aimed by its driver. Fields: defaultData, rotateObject, and its base's.
class StaticWeapon : public BaseWeapon {
public:
    void Describe(Fields& fields) override;

    void ChangeRotation(float degrees) { _rotateObject->SetLocalRotation(degrees); }
    // Faces the side that the sign gives; 0 changes nothing.
    void ChangeLookSide(float x);

    Ref<const StaticWeaponData> Data;

protected:
    void SetUp() override;

private:
    Ref<const StaticWeaponData> _defaultData;
    Ref<Object> _rotateObject;
};

}  // namespace tumbleyard::Sandbox
