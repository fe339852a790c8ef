#pragma once

#include "modes/plinkard/obstacles/obstacle_service.h"

namespace tumbleyard {
class HingeJoint;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// Marks the link by whose hinge a Rope hangs.
class FirstRopeBone : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    void ConnectTo(Rigidbody& body);

private:
    Ref<HingeJoint> _hinge;
};

// Marks the link from which a Rope's load hangs.
class LastRopeBone : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    Rigidbody& GetRigidBody2D() const { return *_rigidbody2D; }

private:
    Ref<Rigidbody> _rigidbody2D;
};

// Ties the chain of links below it to what it hangs from and what it carries.
//
// Fields: startAttachment (without one it hangs from `hook`), endAttachment, isCentering (moves both attachments onto
// their links), angleLimitLastAttachment (how many degrees the load may swing against the last link).
class Rope : public ObstacleBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void AttachStart(FirstRopeBone& firstBone);
    void AttachEnd(const LastRopeBone& lastBone);

    bool _isCentering = false;
    Ref<Rigidbody> _startAttachment;
    Ref<Rigidbody> _endAttachment;
    Ref<Rigidbody> _hook;
    float _angleLimitLastAttachment = 0;
};

}  // namespace tumbleyard::Plinkard
