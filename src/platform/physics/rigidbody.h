#pragma once

#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace tumbleyard {

class BodyLink;

// A dynamic body is moved by forces and contacts, a kinematic one only by code, and a static one stands still.
enum class BodyType { Dynamic, Kinematic, Static };

// Lets physics move its object, together with the colliders on it and below it.
//
// The body's place is its object's: read it there, and write it there to put the body somewhere else at once. Bodies
// may be nested, reparented, scaled and mirrored. A number that is not finite is refused with a logged error.
//
// Fields: type (dynamic), mass (1), gravityScale (1), drag (0), angularDrag (0.05), fixedRotation, simulated (true),
// continuous (for bullets: never passes through another moving body either), and centreOfMass and inertia, which
// follow from the solid colliders when left out.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Describe(Fields& fields) override;

    BodyType Type() const { return _type; }
    // A body that stops being dynamic also stops moving.
    void SetType(BodyType type);
    bool IsSimulated() const { return _simulated; }
    // A body that is not simulated just rides with its parent; its colliders and joints are off meanwhile.
    void SetSimulated(bool simulated);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    // Units and degrees a second. Speed is capped at 2 units a step. Switching the body off stops it.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 VelocityAt(Vec2 worldPoint) const;

    // Forces and torques act during the next step, an impulse at once.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);

    // Travels there during the next step, pushing what is in the way, and stops. The angle is a world angle, as
    // Object::Rotation gives it, and is reached the short way round.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BodyLink;

    bool WakesEarly() const override { return true; }
    void OnMoved() override;
    void OnReparented() override;
    bool Accepts(Vec2 value, const char* what) const;

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    std::optional<Vec2> _centreOfMass;
    std::optional<float> _inertia;
    bool _fixedRotation = false;
    bool _continuous = false;
    bool _simulated = true;
    std::unique_ptr<BodyLink> _link;
};

}  // namespace tumbleyard
