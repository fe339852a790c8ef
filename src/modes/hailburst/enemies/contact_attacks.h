#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

class Hero;

// A trigger that hurts the hero as it enters, and throws it upward by `forceAttack`.
class EnemyMeleeAttack : public ActivableComponent, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _damage = 0;
    float _forceAttack = 0;
};

// A trigger around a flier that drags the hero through, at `speedRepulsion` units a second, and hurts it as it leaves.
class RepulsionZone : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ToHeroDamage(Hero& hero) const;

    Event<> OnTriggerHero;

private:
    float _speedRepulsion = 0;
    float _damage = 0;
    float _directionX = 0;
};

}  // namespace tumbleyard::Hailburst
