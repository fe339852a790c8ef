#pragma once

#include <array>

#include "core/composition/lifecycle.h"
#include "modes/plinkard/contracts.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class RagdollService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class EnemiesService;
class EnemyAudioFacade;

// Tells whether there is ground under an enemy. Fields: mask, raycastOrigin, direction (also the length of the test).
class GroundedService : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsGrounded() const;

private:
    static constexpr size_t _hitsCount = 10;

    LayerMask _mask;
    Ref<Object> _raycastOrigin;
    Vec2 _direction;
    mutable std::array<Hit, _hitsCount> _hits;
};

// An enemy that stands animated until it loses its ground or is hit. Any hit kills it, with a cry.
class RagdollEnemy : public Component, public Core::IInitializable, public IHittable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void ConstructOld(EnemiesService& enemiesService);
    void SetPosition(Vec2 position) { GetObject().SetPosition(position); }

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return false; }
    void GetHit(Vec2 velocity) override;
    void DelayHit(float delay, Vec2 velocity) override;

private:
    Routine WatchGround();

    int _bulletDurabilityDecrease = 0;
    Ref<Core::RagdollService> _ragdoll;
    Ref<GroundedService> _grounded;
    Ref<EnemiesService> _enemiesService;
    Ref<EnemyAudioFacade> _audioFacade;
    bool _isDead = false;
};

}  // namespace tumbleyard::Plinkard
