#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "platform/physics/contact.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tumbleyard {
class Collider;
class Fields;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

// A shield that comes and goes. While up it absorbs one hit, or hurts one enemy that touches its trigger.
class ArmoredBubble : public ActivableComponent, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;

    // It stays down for `armoredDelay` seconds, then up for `notArmoredDelay`, and so on.
    void On(float armoredDelay, float notArmoredDelay, int bubbleDamage);
    void Off();
    void ReloadArmoredProcess();
    bool IsUp() const { return _view->IsActiveSelf() && GetObject().IsActiveSelf(); }

private:
    Routine Cycle();

    Ref<Object> _view;
    bool _isActive = false;
    float _armoredDelay = 0;
    float _notArmoredDelay = 0;
    int _damage = 0;
};

}  // namespace tumbleyard::Hailburst
