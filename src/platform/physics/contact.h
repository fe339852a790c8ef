#pragma once

#include "platform/physics/collider.h"

// A component hears of contacts and triggers by also deriving (publicly) from one of the listeners below.
//
// Reports come after the step, so a listener may change anything. They go to the components, disabled ones too, on the
// collider's object and on its body's object. Stay comes on every later step, also while the bodies sleep. Switching a
// collider off or destroying it reports Exit at once, to every side that is not being destroyed.
namespace tumbleyard {

// Two solid colliders touching, as seen from one of them. On Exit only the colliders are set.
struct Contact {
    // The object of the other collider's body, or the collider's own when it has none.
    Object& OtherObject() const;

    Collider& own;
    Collider& other;
    Vec2 point;
    // Points away from the other collider: up, for something that lands on the ground.
    Vec2 normal;
    // The other's velocity at the point less our own; on Enter, from before the impact was solved.
    Vec2 relativeVelocity;
};

// Hears of solid contacts, which need a dynamic body on at least one side.
//
// A continuous body reports Enter for every fresh impact, even on a collider that it still touches elsewhere. Give a
// ricocheting one `friction: 0, bounce: 1`, or it slides along the wall for the rest of the step.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

// Hears of overlaps in which either collider is a trigger. Neither needs a body; the layer matrix and ignored pairs
// apply, and colliders of one body do not meet. A trigger that is on for a single frame still reports Enter.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace tumbleyard
