/*
 * Hurts the hero through trigger contacts. The melee attack strikes on entry with an upward force,
 * while the zone pushes the hero for as long as the contact lasts and deals its damage on exit.
 */
#include "modes/hailburst/enemies/contact_attacks.h"

#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void EnemyMeleeAttack::Describe(Fields& fields) {
    fields.Required("damage", _damage);
    fields.Required("forceAttack", _forceAttack);
}

void EnemyMeleeAttack::OnTriggerEnter(Collider& other) {
    if (Hero* hero = other.GetObject().Find<Hero>()) hero->TryDamage(static_cast<float>(_damage), {0, _forceAttack});
}

void RepulsionZone::Describe(Fields& fields) {
    fields.Required("speedRepulsion", _speedRepulsion);
    fields.Required("damage", _damage);
}

void RepulsionZone::OnTriggerEnter(Collider& other) {
    const Object& object = other.GetObject();
    // Leaves before _directionX is touched, so other colliders cannot alter a push in progress.
    if (!object.Find<Hero>()) return;
    // Chosen once on entry and kept by OnTriggerStay, so crossing the zone's middle does not
    // reverse the push.
    _directionX = object.Position().x < GetObject().Position().x ? _speedRepulsion : -_speedRepulsion;
    OnTriggerHero.Raise();
}

void RepulsionZone::OnTriggerStay(Collider& other) {
    Object& object = other.GetObject();
    // Scaled by the physics step: a speed of 5 at 0.02 seconds moves the hero by 0.1.
    if (object.Find<Hero>()) object.SetPosition(object.Position() + Vec2(_directionX * Time().FixedDelta(), 0));
}

void RepulsionZone::OnTriggerExit(Collider& other) {
    if (Hero* hero = other.GetObject().Find<Hero>()) ToHeroDamage(*hero);
}

void RepulsionZone::ToHeroDamage(Hero& hero) const {
    hero.TryDamage(_damage);
}

}  // namespace tumbleyard::Hailburst
