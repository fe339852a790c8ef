#pragma once

#include "platform/physics/contact.h"
#include "platform/physics/joints.h"

namespace tumbleyard::Sandbox {

// Tells whether the trigger on a leg touches anything but a character.
class LegGroundChecker : public Component, public TriggerListener {
public:
    bool IsOnGround() const { return _isOnGround; }

    void OnTriggerStay(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }

private:
    void Note(const Collider& other, bool touching) {
        if (other.GetObject().Tag() != "Character") _isOnGround = touching;
    }

    bool _isOnGround = false;
};

// Tells whether a head is still on.
class HeadAttach : public Component {
public:
    void Awake() override { _hingeJoint = GetObject().Find<HingeJoint>(); }

    bool IsAttached() const { return _hingeJoint != nullptr; }

private:
    Ref<HingeJoint> _hingeJoint;
};

// Marks a puppet as a living thing.
class PuppetLiveSystem : public Component {};

}  // namespace tumbleyard::Sandbox
