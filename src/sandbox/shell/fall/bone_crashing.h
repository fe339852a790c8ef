#pragma once

#include "platform/content/content_event.h"
#include "platform/physics/contact.h"

namespace tumbleyard::Sandbox {

// Reports the hard hits of one bone of the falling body.
//
// Fields: pointsForCrash, minHitVelocity (a squared speed), onCrash (this bone's own show of a hit).
class BoneCrashing : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(const Contact& contact) override;

    // Raised for every bone there is, with its points and the squared speed of the hit.
    static Event<float, float> OnHitEvent;

    float PointsForCrash = 1;
    float MinHitVelocity = 0;

private:
    ContentEvent<> _onCrash;
};

// The base of components that follow the hits of all bones, from their start until they are disabled.
class BoneHitListener : public Component {
public:
    void Start() override { BoneCrashing::OnHitEvent.Add(this, &BoneHitListener::OnHit); }
    void OnDisable() override { BoneCrashing::OnHitEvent.Remove(this); }

    virtual void OnHit(float pointsForHit, float hitVelocity) = 0;
};

}  // namespace tumbleyard::Sandbox
