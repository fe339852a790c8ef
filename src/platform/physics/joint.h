#pragma once

#include <memory>
#include <optional>

#include "platform/scene/component.h"

class b2Joint;

namespace tumbleyard {

class JointLink;
class Rigidbody;
struct JointFrame;

// The base of all joints. It ties the body on its object (or the nearest above) to a connected body, and does nothing
// while it has none, or while either is off. Joints can be added, switched and removed at any time.
//
// The pose of the two when the joint wakes, or at the step after they were connected by code, is its resting pose: the
// automatic anchor and angle zero come from it. Anchors, axes and limits are mirrored with the object.
//
// Fields: connected (path to a Rigidbody) or toWorld: true, anchor (in this object's frame), connectedAnchor (in the
// connected object's frame; automatic when left out), collideConnected (false), breakForce, breakTorque, and taut
// (false; for a ragdoll's hinges: the anchors are brought back together after an impact has pulled them apart).
class Joint : public Component {
public:
    Joint();
    ~Joint() override;
    void Describe(Fields& fields) override;

    Rigidbody* ConnectedBody() const { return _connected; }
    void SetConnectedBody(Rigidbody* body);
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    // None makes it automatic: the place of the anchor in the resting pose.
    void SetConnectedAnchor(std::optional<Vec2> anchor);
    void SetCollideConnected(bool collide);
    // None never breaks.
    void SetBreakForce(std::optional<float> force) { _breakForce = force; }
    // How far the two anchors are apart now.
    float Separation() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Makes the joint again, in the same resting pose, before the next step.
    void Rebuild();
    // Takes the pose at the next step as the resting pose.
    void ForgetRestingPose();
    // None while the joint does nothing.
    b2Joint* SolverJoint() const;

private:
    friend class JointLink;

    bool WakesEarly() const override { return true; }
    virtual b2Joint* Create(const JointFrame& frame) const = 0;
    // The angle from rest around which the joint keeps its body; none when that turns freely.
    virtual std::optional<float> HeldAngle() const { return {}; }
    virtual Vec2 AutomaticAnchor(Vec2 anchorInConnected) const { return anchorInConnected; }

    Ref<Rigidbody> _connected;
    Vec2 _anchor;
    std::optional<Vec2> _connectedAnchor;
    std::optional<float> _breakForce;
    std::optional<float> _breakTorque;
    bool _toWorld = false;
    bool _taut = false;
    bool _collideConnected = false;
    std::unique_ptr<JointLink> _link;
};

// Derive from it to hear that a joint on the same object broke under its load. The joint is removed right afterwards.
class JointBreakListener {
public:
    virtual void OnJointBreak(Joint& joint) = 0;

protected:
    ~JointBreakListener() = default;
};

}  // namespace tumbleyard
