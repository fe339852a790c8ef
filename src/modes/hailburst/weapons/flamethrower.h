#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

// The flame's trigger, which hurts the enemies in it each time it is shown.
class FlamethrowerAttack : public ActivableComponent, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _damage = 0;
};

// Shows the flame, and while there is a target its `attack` for one frame every `attackDelay` seconds.
class FlamethrowerGun : public Component {
public:
    void Describe(Fields& fields) override;

    void On();
    void Off();
    void SetTarget(Object* target) { _target = target; }

private:
    Routine FireLoop();

    Ref<FlamethrowerAttack> _attack;
    Ref<Object> _fireView;
    float _attackDelay = 0;
    Ref<Object> _target;
};

}  // namespace tumbleyard::Hailburst
