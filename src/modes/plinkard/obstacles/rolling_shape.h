#pragma once

#include "modes/plinkard/contracts.h"
#include "modes/plinkard/obstacles/obstacle_service.h"
#include "modes/plinkard/obstacles/obstacle_types.h"
#include "platform/physics/contact.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// A stone or a cylinder: bullets push it and bounce off, and it hits whatever it rolls into.
//
// Fields: type, bulletDurabilityDecrease, isHittable (whether hits push it), and the speeds from which it is heard
// rolling: minFallVelocityForSpinSound (a stone; 2.5), minAngularVelocityForRoll (a cylinder; 30 degrees a second).
class RollingShape : public ObstacleBase, public IHittable, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Update() override;
    void OnContactEnter(const Contact& contact) override;

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return true; }
    void GetHit(Vec2 velocity) override;
    void DelayHit(float delay, Vec2 velocity) override;

private:
    static constexpr float _minVelocityForCollisionSound = 0.5f;

    bool IsRolling() const;

    int _bulletDurabilityDecrease = 0;
    bool _isHittable = false;
    float _minAngularVelocityForRoll = 30;
    float _minFallVelocityForSpinSound = 2.5f;
    RollingShapeType _type{};
    bool _isPlayingRollingSound = false;
    Ref<Rigidbody> _rigidbody2D;
};

}  // namespace tumbleyard::Plinkard
