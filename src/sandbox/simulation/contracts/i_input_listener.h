#pragma once

#include "platform/base/math.h"
#include "platform/scene/event.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class IVehicle;
class PickableWeapon;

// A character as the player's controls and the AI drive it.
class IInputListener {
public:
    virtual ~IInputListener() = default;

    // None with empty hands.
    virtual PickableWeapon* GetPickableWeapon() const = 0;
    // None on foot.
    virtual IVehicle* GetVehicle() const { return nullptr; }
    virtual Event<BaseCharacter&>& OnDie() = 0;
    // Raised with none when the hands are emptied, and when the vehicle is left.
    virtual Event<PickableWeapon*>& OnChangeWeapon() = 0;
    virtual Event<IVehicle*>& OnChangeVehicle() = 0;

    virtual void SetUnderPlayerControll(bool /*value*/) {}
    virtual void InputMovement(Vec2 /*direction*/) {}
    virtual void InputAim(Vec2 /*direction*/) {}
    virtual void Jump() {}
    // Turns towards the side that the sign gives.
    virtual void LookAt(float /*value*/) {}
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    virtual void MakeOneAttack() = 0;
    virtual void DropWeapon() = 0;
};

}  // namespace tumbleyard::Sandbox
