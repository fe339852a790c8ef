/*
 * Gives physics tests a listener that records contacts, triggers and broken joints, and a fixture
 * that builds bodies from short component texts and advances the world one fixed step at a time.
 * Contact reports are passed on to the trigger handlers, so both kinds end up in the same log and
 * run the same callbacks.
 */
#pragma once

#include "platform/physics/colliders.h"
#include "platform/physics/contact.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/world_test.h"

namespace tumbleyard {

// Writes down what it hears: "+Name" for Enter and "-Name" for Exit.
struct Witness : Component, ContactListener, TriggerListener, JointBreakListener {
    struct Impact {
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };

    void OnContactEnter(const Contact& contact) override {
        impacts.push_back({contact.point, contact.normal, contact.relativeVelocity});
        OnTriggerEnter(contact.other);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { OnTriggerExit(contact.other); }
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.GetObject().Name();
        // Runs after the name is written down, so the callback already finds this report in the
        // log.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        heard += "-" + other.GetObject().Name();
        if (onExit) onExit();
    }
    void OnJointBreak(Joint&) override { heard += "broke"; }

    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    int stays = 0;
    std::vector<Impact> impacts;
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

// A world with short ways to make bodies and to run whole steps.
class PhysicsTest : public WorldTest {
protected:
    Object& Put(const std::string& name, Vec2 at, const std::string& components, Object* parent = nullptr) {
        // The texts are pasted in unquoted, so a name or field list must be valid inside a YAML
        // flow mapping.
        return Make("{name: " + name + ", components: {" + components + "}}", {parent, at});
    }
    // Its top is at height 0.
    Object& PutGround() { return Put("Ground", {0, -0.5f}, "BoxCollider: {size: [200, 1]}"); }
    Rigidbody& PutBox(const std::string& name, Vec2 at, const std::string& bodyFields = {}) {
        return Put(name, at, "Rigidbody: {" + bodyFields + "}, BoxCollider: {}").Get<Rigidbody>();
    }
    void Step(int count = 1) {
        // The tiny surplus keeps rounding from leaving a frame just short of its 0.02 second step.
        // It would take 0.02 / 1e-9 = 20 million frames to add up to an extra one.
        for (int i = 0; i < count; ++i) world.RunFrame(0.02 + 1e-9);
    }

    Physics& physics = world.Get<Physics>();
};

inline Vec2 PlaceOf(const Component& component) {
    return component.GetObject().Position();
}

}  // namespace tumbleyard
