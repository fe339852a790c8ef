#pragma once

#include "platform/physics/joint.h"

namespace tumbleyard {

// A joint that can drive its body against the connected one.
//
// Fields: motorSpeed (degrees a second, anticlockwise; units a second for a slider) and motorForce (the most torque or
// force that it may use; 0, the default, is no motor, and with speed 0 it is a brake).
class MotorJoint : public Joint {
public:
    void Describe(Fields& fields) override;

    float MotorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float speed);
    float MaxMotorForce() const { return _motorForce; }
    void SetMaxMotorForce(float force);

private:
    virtual void Drive(b2Joint& joint) const = 0;

    float _motorSpeed = 0;
    float _motorForce = 0;
};

// A motor joint whose travel from the resting pose can be bounded.
//
// Fields: limits ([lower, upper]), useLimits (true when limits are given).
class LimitedJoint : public MotorJoint {
public:
    void Describe(Fields& fields) override;

    Vec2 Limits() const { return _limits.value_or(Vec2{}); }
    bool UsesLimits() const { return _useLimits.value_or(_limits.has_value()); }
    void SetLimits(Vec2 limits, bool use = true);

private:
    std::optional<Vec2> _limits;
    std::optional<bool> _useLimits;
};

// Lets its body turn about the anchor. The limits are the degrees that it may turn anticlockwise against the connected
// body, as authored: a mirrored ragdoll needs no other limits, its knees still bend backwards.
class HingeJoint final : public LimitedJoint {
    b2Joint* Create(const JointFrame& frame) const override;
    void Drive(b2Joint& joint) const override;
    std::optional<float> HeldAngle() const override;
};

// Lets its body slide along an axis without turning. Fields: angle (of the axis in this object's frame; 0).
class SliderJoint final : public LimitedJoint {
public:
    void Describe(Fields& fields) override;
    void SetAngle(float degrees);

private:
    b2Joint* Create(const JointFrame& frame) const override;
    void Drive(b2Joint& joint) const override;
    std::optional<float> HeldAngle() const override { return 0; }

    float _angle = 0;
};

// Sits on a wheel and carries the connected chassis on a spring. A negative motor speed rolls to the right, mirrored
// or not. The limits bound the spring's travel, in units upwards.
//
// Fields: angle (of the spring in the chassis' frame; 90), frequency (with half the chassis on it; 2.5), damping (0.7).
class WheelJoint final : public LimitedJoint {
public:
    void Describe(Fields& fields) override;

private:
    b2Joint* Create(const JointFrame& frame) const override;
    void Drive(b2Joint& joint) const override;

    float _angle = 90;
    float _frequency = 2.5f;
    float _damping = 0.7f;
};

// Holds the two bodies as they stand whenever it is switched on. Fields: frequency (0 is rigid), damping (1).
class FixedJoint final : public Joint {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    b2Joint* Create(const JointFrame& frame) const override;
    std::optional<float> HeldAngle() const override { return 0; }

    float _frequency = 0;
    float _damping = 1;
};

// Pulls its anchor to a distance from the connected anchor, which is the connected body's origin when left out.
//
// Fields: distance (as in the resting pose), frequency (2; 0 is a rigid rod), damping (0.3).
class SpringJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    b2Joint* Create(const JointFrame& frame) const override;
    Vec2 AutomaticAnchor(Vec2) const override { return {}; }

    std::optional<float> _distance;
    float _frequency = 2;
    float _damping = 0.3f;
};

}  // namespace tumbleyard
