#pragma once

#include "core/composition/lifecycle.h"
#include "platform/content/content_event.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

// The way out of a level. `view` is shown while it is open.
class Portal : public Component, public Core::IActivable, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Activate() override { SetOpen(true); }
    void Deactivate() override { SetOpen(false); }
    void OnTriggerEnter(Collider& other) override;

    bool IsActive() const { return _isActive; }

    Event<> OnTrigger;

private:
    void SetOpen(bool isOpen);

    Ref<Object> _view;
    bool _isActive = true;
};

// Heals the hero in full, once. `onHeal` is for effects.
class HealZone : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    BoundCalls _onHeal;
};

}  // namespace tumbleyard::Hailburst
