#pragma once

#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

class HeroMovement;

// A trigger at the hero's feet that reports to its movement.
class HeroSensor : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;

protected:
    Ref<HeroMovement> _heroMovement;
};

// Reports anything underfoot.
class HeroGroundCheck : public HeroSensor {
public:
    void OnTriggerStay(Collider& other) override;
};

// Reports the platform underfoot.
class HeroPlatformCheck : public HeroSensor {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tumbleyard::Hailburst
