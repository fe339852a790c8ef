#pragma once

#include "modes/plinkard/contracts.h"
#include "modes/plinkard/obstacles/obstacle_service.h"
#include "modes/plinkard/obstacles/obstacle_types.h"

namespace tumbleyard {
class ParticleSystem;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// An obstacle that a hit removes, leaving the particle effect below it behind.
//
// Fields: bulletDurabilityDecrease (0 to 20).
class DisablingLogic : public ObstacleBase, public IHittable, public Core::IActivable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return false; }
    void GetHit(Vec2 /*velocity*/) override {}
    void DelayHit(float delay, Vec2 velocity) override;

protected:
    bool IsStanding() const { return GetObject().IsActiveSelf(); }
    void ReleaseEffect();

    Ref<ParticleSystem> _particle;

private:
    int _bulletDurabilityDecrease = 0;
};

// How big an explosive's blast is.
//
// Fields: force (5 to 50), radius (1 to 20), explosiveDelayDivider (the blast's speed in units a second, 10 to 50).
class DynamiteInspector : public Component {
public:
    void Describe(Fields& fields) override;

    float Force() const { return _force; }
    float Radius() const { return _radius; }
    float ExplosiveDelayDivider() const { return _explosiveDelayDivider; }

private:
    float _force = 0;
    float _radius = 0;
    float _explosiveDelayDivider = 0;
};

// An explosive, whose blast hits everything around it, through walls too. Needs a DynamiteInspector beside it.
class DynamiteLogic : public DisablingLogic {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void GetHit(Vec2 velocity) override;

private:
    void Blast();

    ExplosiveType _type{};
    Ref<DynamiteInspector> _dynamiteInspector;
};

// Marks a piece of wood.
class WoodInspector : public Component {};

// Wood, which breaks and takes whoever stands on it along. Needs a SpriteRenderer beside it.
class WoodLogic : public DisablingLogic {
public:
    void Initialize() override;
    void GetHit(Vec2 velocity) override;

private:
    static constexpr float _hitVelocityTolerance = 0.01f;
    // What rests on the wood settles meanwhile without breaking it.
    static constexpr float _delayUntilHittable = 0.1f;

    void DropThoseAbove(Vec2 velocity);

    Ref<SpriteRenderer> _spriteRenderer;
    bool _isHittable = false;
};

}  // namespace tumbleyard::Plinkard
