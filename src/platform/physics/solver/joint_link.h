#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/solver/geometry.h"

namespace tumbleyard {

class BodyLink;
class Simulation;

// What every kind of joint is made from. In Box2D's terms the connected body is A and the joint's own is B.
struct JointFrame {
    template <class Definition>
    Definition Begin() const {
        Definition definition;
        definition.bodyA = &connected;
        definition.bodyB = &own;
        definition.localAnchorA = connectedAnchor;
        definition.localAnchorB = anchor;
        definition.collideConnected = collideConnected;
        return definition;
    }
    b2Joint* Finish(const b2JointDef& definition) const { return own.GetWorld()->CreateJoint(&definition); }

    b2Body& own;
    b2Body& connected;
    b2Vec2 anchor;
    b2Vec2 connectedAnchor;
    // The two bodies' difference of angle, in radians, and the anchors' distance, both in the resting pose.
    float referenceAngle;
    float distance;
    bool collideConnected;
};

// Keeps a Box2D joint for a Joint whenever both of its bodies are simulated.
class JointLink {
public:
    explicit JointLink(Joint& owner) : _owner(owner) {}
    static JointLink& Of(const Joint& joint) { return *joint._link; }
    static JointLink& Of(b2Joint& joint) { return *reinterpret_cast<JointLink*>(joint.GetUserData().pointer); }

    Joint& Owner() const { return _owner; }
    b2Joint* Solver() const { return _solver; }
    BodyLink* PartnerOf(const BodyLink& body) const { return &body == _own ? _connected : _own; }

    void Enter();
    void Leave();
    void Queue();
    // Makes the Box2D joint anew.
    void Rebuild();
    void Release();
    void Unlink();
    // One of the bodies was put somewhere by its object.
    void NoteTeleport();

    // Does nothing when a resting pose is known that still fits.
    void TakeRestingPose();
    void ForgetRestingPose() { _rest.reset(); }
    float Separation() const;

    bool IsTaut() const { return _owner._taut; }
    bool IsOverloaded(float step) const;
    void Break();

private:
    struct RestingPose {
        Vec2 automaticAnchor;
        // As if the joint's object were not mirrored.
        float degrees;
        float distance;
        // Only one of the two was mirrored.
        bool opposed;
    };

    Object* ConnectedObject() const;
    Vec2 WorldAnchor() const;
    Vec2 WorldConnectedAnchor() const;
    float Handedness() const { return _owner.GetObject().IsMirrored() ? -1.f : 1.f; }
    void Link();
    float ReferenceAngle(const b2Body& own, const b2Body& connected) const;

    Joint& _owner;
    Simulation* _simulation = nullptr;
    BodyLink* _own = nullptr;
    BodyLink* _connected = nullptr;
    b2Joint* _solver = nullptr;
    std::optional<RestingPose> _rest;
    float _referenceAngle = 0;
    bool _entered = false;
    bool _queued = false;
};

}  // namespace tumbleyard
