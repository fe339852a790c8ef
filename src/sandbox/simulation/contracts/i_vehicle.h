#pragma once

#include "platform/base/math.h"

namespace tumbleyard {
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseInputConfig;
class CameraConfig;
class StaticWeapon;

// A vehicle as its occupants and the player's controls see it.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    virtual float Width() const = 0;
    virtual Object& Transform() const = 0;
    virtual const BaseInputConfig* InputConfig() const = 0;
    // None without a mounted weapon.
    virtual StaticWeapon* GetStaticWeapon() const = 0;
    virtual const CameraConfig* GetCameraConfig() const = 0;
    virtual void InputMovement(Vec2 /*input*/) {}
    // +1, -1 or 0.
    virtual void InputRotation(float /*rotationDirection*/) {}
};

}  // namespace tumbleyard::Sandbox
