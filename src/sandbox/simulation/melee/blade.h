#pragma once

#include <optional>
#include <vector>

#include "platform/physics/contact.h"

namespace tumbleyard {
class SliderJoint;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class Sharp;

// The trigger of a Sharp weapon that sticks in the body parts it enters. It needs a SliderJoint on its object, and
// points along that object's x axis.
//
// Fields: boxCollider (the solid part, which stops meeting a pierced body part), trigger, minPierceSpeed (how fast it
// must be going point first, so that nobody is stabbed by a knife on the ground; left out, any touch pierces).
class Blade : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override { _speedBeforeStep = ThrustSpeed(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The body part that it is stuck in; none while it is free.
    Object* MainBody() const { return _mainBone; }
    // Lets go of everything at once.
    void PullOut();

    Event<Collider&> OnPierce;

private:
    float ThrustSpeed() const;
    bool IsThrust() const;
    std::vector<Ref<SliderJoint>>::iterator FindExtraJoint(const Rigidbody* body);

    Ref<Collider> _boxCollider;
    Ref<Collider> _trigger;
    std::optional<float> _minPierceSpeed;

    Ref<Sharp> _meleeWeapon;
    Ref<SliderJoint> _sliderJoint;
    Ref<Object> _mainBone;
    float _speedBeforeStep = 0;
    // To the further body parts that it passes through.
    std::vector<Ref<SliderJoint>> _joint2Ds;
};

}  // namespace tumbleyard::Sandbox
