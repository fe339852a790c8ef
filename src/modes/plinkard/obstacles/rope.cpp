/*
 * Hangs a chain of links from a support and, if there is one, a load from its last link. Rope
 * finds and initializes the two end links, ties the first to the start attachment or the hook, and
 * then adds a hinge to the load. The links between them are left as they are.
 */
#include "modes/plinkard/obstacles/rope.h"

#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Plinkard {

void FirstRopeBone::Initialize() {
    _hinge = GetObject().Get<HingeJoint>();
}

void FirstRopeBone::ConnectTo(Rigidbody& body) {
    _hinge->SetAnchor({});
    _hinge->SetConnectedAnchor(std::nullopt);
    _hinge->SetConnectedBody(&body);
}

void LastRopeBone::Initialize() {
    _rigidbody2D = GetObject().Get<Rigidbody>();
}

void Rope::Describe(Fields& fields) {
    fields.Optional("isCentering", _isCentering);
    fields.Optional("startAttachment", _startAttachment);
    fields.Optional("endAttachment", _endAttachment);
    fields.Optional("hook", _hook);
    fields.Optional("angleLimitLastAttachment", _angleLimitLastAttachment);
    // One of the two must exist, because AttachStart falls back on the hook without testing it.
    fields.Check("hook", _hook || _startAttachment, "is required without a startAttachment");
}

void Rope::Initialize() {
    const Ref<FirstRopeBone> firstBone = GetObject().FindInChildren<FirstRopeBone>();
    const Ref<LastRopeBone> lastBone = GetObject().FindInChildren<LastRopeBone>();
    // Both end links must fetch their hinge and body first, since the attach steps below use them.
    firstBone->Initialize();
    lastBone->Initialize();
    AttachStart(*firstBone);
    if (_endAttachment) AttachEnd(*lastBone);
}

void Rope::AttachStart(FirstRopeBone& firstBone) {
    if (!_startAttachment) {
        _hook->GetObject().SetActive(true);
    } else if (_isCentering) {
        _startAttachment->GetObject().SetPosition(firstBone.GetObject().Position());
    }
    firstBone.ConnectTo(_startAttachment ? *_startAttachment : *_hook);
}

void Rope::AttachEnd(const LastRopeBone& lastBone) {
    constexpr Vec2 kKnot{0.1f, 0};
    Object& load = _endAttachment->GetObject();
    if (_isCentering) load.SetPosition(lastBone.GetObject().Position());
    auto& hinge = load.Add<HingeJoint>();
    hinge.SetConnectedAnchor(kKnot);
    // The limit applies to both sides: 30 allows from -30 to 30 degrees, and the default of 0
    // gives an empty range.
    hinge.SetLimits({-_angleLimitLastAttachment, _angleLimitLastAttachment});
    hinge.SetConnectedBody(&lastBone.GetRigidBody2D());
}

}  // namespace tumbleyard::Plinkard
