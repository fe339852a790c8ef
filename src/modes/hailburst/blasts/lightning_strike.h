#pragma once

#include <vector>

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/weapons/listing_pool.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tumbleyard {
class Fields;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class EnemyBase;

class LightningStrikePool;

// One link of a lightning chain. It lies along its own y axis, and `view` is stretched along its x by `scale` times
// half the link's length, so the view is turned by a quarter.
class LightningStrike : public ActivableComponent {
public:
    void Describe(Fields& fields) override;
    void Construct(LightningStrikePool& pool) { _pool = &pool; }

    void Init(int damage, float delayDeactivate);
    // Reaches from a point to the enemy, and strikes it.
    void Place(Vec2 from, EnemyBase& enemy, std::vector<EnemyBase*>& previousTargets);

private:
    Routine ReleaseLater();

    Ref<Object> _view;
    float _scale = 1;
    LightningStrikePool* _pool = nullptr;
    int _damage = 0;
    float _delayDeactivate = 0;
};

// The bolts, and the values that each is given.
class LightningStrikePool : public ListingPool<LightningStrike> {
public:
    void DeadlyLightningStrikeOn(int damage, float delayDeactivate);

private:
    void OnSpawned(LightningStrike& bolt) override;

    int _damage = 0;
    float _delayDeactivate = 0;
};

}  // namespace tumbleyard::Hailburst
