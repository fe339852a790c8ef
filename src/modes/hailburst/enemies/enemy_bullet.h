#pragma once

#include <vector>

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/weapons/listing_pool.h"
#include "platform/base/math.h"
#include "platform/physics/contact.h"
#include "platform/render/drawable.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
class Collider;
class Fields;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class EnemyBulletPool;

// A shot of an enemy's. It flies `speed` units a second until it meets the hero or a layer of `deactivateLayer`.
class EnemyBullet : public ActivableComponent, public TriggerListener, public VisibilityListener {
public:
    static constexpr int kFullSpeed = 100;

    void Describe(Fields& fields) override;
    void Construct(EnemyBulletPool& enemyBulletPool) { _enemyBulletPool = &enemyBulletPool; }
    void OnTriggerEnter(Collider& other) override;
    void OnBecameInvisible() override { TryRelease(); }

    void Init(Vec2 position, float angle, float damage);
    void TryRelease();

    // The percentage of `speed` that the next Init sets.
    void UpdateSpeedMultiplier(int multiplier) { _multiplier = static_cast<float>(multiplier); }
    void BulletTimePerkOn(int multiplier) { UpdateSpeedMultiplier(multiplier); }
    void BulletTimePerkOff() { UpdateSpeedMultiplier(kFullSpeed); }

private:
    void Update() override;

    float _speed = 0;
    LayerMask _deactivateLayer;
    EnemyBulletPool* _enemyBulletPool = nullptr;
    float _damage = 0;
    float _currentSpeed = 0;
    float _multiplier = kFullSpeed;
};

// The enemies' bullets, and the percentage of their speed at which new ones fly.
class EnemyBulletPool : public ListingPool<EnemyBullet> {
public:
    const std::vector<Ref<EnemyBullet>>& EnemyBullets() const { return Items(); }
    void BulletTimePerkOn(int multiplier) { _multiplier = multiplier; }
    void BulletTimePerkOff() { _multiplier = EnemyBullet::kFullSpeed; }

private:
    void OnSpawned(EnemyBullet& bullet) override;

    int _multiplier = EnemyBullet::kFullSpeed;
};

}  // namespace tumbleyard::Hailburst
