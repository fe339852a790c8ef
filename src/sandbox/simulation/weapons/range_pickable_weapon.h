#pragma once

#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

// A hand-held gun.
class RangePickableWeapon : public PickableWeapon {
public:
    virtual void Shoot() {}
};

}  // namespace tumbleyard::Sandbox
