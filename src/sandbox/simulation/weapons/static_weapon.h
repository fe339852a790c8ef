#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// A weapon that is mounted on a vehicle.
class StaticWeapon : public Component {
public:
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    void ChangeRotation(float degrees) { GetObject().SetLocalRotation(degrees); }
    // Faces the side that the sign gives.
    void ChangeLookSide(float /*x*/) {}
};

}  // namespace tumbleyard::Sandbox
