#pragma once

#include "core/composition/lifecycle.h"
#include "modes/plinkard/contracts.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
class ParticleSystem;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class HostageMonster;
class HostagePet;
class HostageService;

// A pet that must not be touched. A first bullet reveals the monster inside it; anything else sends that tumbling.
// Either loses the level.
class HostageFacade : public Component,
                      public Core::IInitializable,
                      public IHittable,
                      public IFearfulUnit,
                      public ContactListener {
public:
    void Initialize() override;
    void ConstructOld(HostageService& hostageService, float monsterSpawnDelay);
    void SetPosition(Vec2 position) { GetObject().SetPosition(position); }
    void OnContactEnter(const Contact& contact) override;

    int DurabilityDecreaseCount() const override { return 0; }
    bool IsRicocheting() const override { return false; }
    void GetHit(Vec2 velocity) override;
    void DelayHit(float delay, Vec2 velocity) override;
    void PlayIdleAnimation() override;
    void PlayFearAnimation() override;

    void Launch();
    HostagePet& Pet() const { return *_pet; }

private:
    // Long enough for the bullet to get clear.
    static constexpr float kColliderRestoreDelay = 0.5f;

    void TurnIntoMonster(bool withRagdoll);
    void RestoreCollider();

    Ref<HostageService> _hostageService;
    Ref<HostageMonster> _monster;
    Ref<HostagePet> _pet;
    Ref<ParticleSystem> _particle;
    Ref<Collider> _collider2D;
    int _hitCount = 0;
    bool _isHit = false;
    float _monsterSpawnDelay = 0;
};

}  // namespace tumbleyard::Plinkard
