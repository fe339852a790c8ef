/*
 * Places a pooled explosion, opens its trigger for one frame to deal damage, and returns it to the
 * pool after a delay. The damage and delay come from the shot's data on each use.
 */
#include "modes/hailburst/blasts/explosion.h"

#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/weapons/shot.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void Explosion::Describe(Fields& fields) {
    fields.Required("collider2D", _collider2D);
}

void Explosion::Init(const ExplosiveShotData& data) {
    _delay = data.DelayExplosion;
    _damage = data.Damage;
    Activate();
    StartRoutine(Blast());
}

Routine Explosion::Blast() {
    _collider2D->SetEnabled(true);
    co_await NextFrame();
    // Enemies that walk in later, while the blast is still showing, take no damage.
    _collider2D->SetEnabled(false);
    co_await Seconds(_delay);
    _explosionPool->Despawn(*this);
}

void Explosion::OnTriggerEnter(Collider& other) {
    if (_damage < 1) return;
    if (EnemyBase* enemy = other.GetObject().Find<EnemyBase>()) enemy->TryDamage(_damage);
}

void ExplosionPool::Explode(Vec2 position, const ExplosiveShotData& data) {
    Explosion& explosion = Spawn();
    // Moved before Init switches the trigger on, or the blast could strike where it last stood.
    explosion.GetObject().SetPosition(position);
    explosion.Init(data);
}

}  // namespace tumbleyard::Hailburst
