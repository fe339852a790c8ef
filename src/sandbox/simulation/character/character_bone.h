#pragma once

#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "sandbox/simulation/contracts/enums.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"

namespace tumbleyard {
class FixedJoint;
class HingeJoint;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

struct JointLimit;

// A character as its bones see it.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    // False refuses the drag of the bone with this body.
    virtual bool OnTryBeginDrag(Rigidbody& rigidbody) = 0;
    virtual void OnDrop() = 0;
};

// One rigid part of a character, held to its parent by the joints beside it.
//
// Fields: type, dragAndDropAttribute, hingeJoint (the one beside it), fixedJoint (a disabled rigid alternative).
class CharacterBone : public Component, public IDragAndDrop, public ContactListener, public JointBreakListener {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    CharacterBoneType Type() const { return _type; }
    Rigidbody& RigidBody2D() const { return *_rigidBody2D; }
    bool IsTouchCollision() const { return _isTouchCollision; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    void SetCharacter(ICharacter& character) { _character = character; }

    // A broken bone keeps the limits it had.
    void SetLimit(Vec2 limit, bool useLimit);
    void SetCustomLimit(const JointLimit& jointLimit);
    // Also remembers the result, for SetDefaultLimit.
    void InitDefaultLimits(const JointLimit& jointLimit);
    void SetDefaultLimit();

    // The body part has been wounded; its health part calls it.
    void Hit() const { OnHit.Raise(); }
    void StickAnObject(Object& parent, HingeJoint& foreignObject) const { OnStick.Raise(parent, foreignObject); }

    DragAndDropAttribute GetDragAndDropAttribute() const override { return _dragAndDropAttribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override {}
    bool TryBeginDrag(Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override { _character->OnDrop(); }

    void OnContactStay(const Contact&) override { _isTouchCollision = true; }
    void OnContactExit(const Contact&) override { _isTouchCollision = false; }
    void OnJointBreak(Joint& joint) override;

    Event<int> OnDamage;
    Event<Object&, HingeJoint&> OnStick;
    Event<> OnHit;
    Event<> OnBroke;

private:
    void UseFixedJoint(bool fixed);

    CharacterBoneType _type = CharacterBoneType::Head;
    DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;
    Ref<HingeJoint> _hingeJoint;
    Ref<FixedJoint> _fixedJoint;
    Ref<Rigidbody> _rigidBody2D;
    Ref<ICharacter> _character;
    Vec2 _defaultLimit;
    bool _defaultUseLimits = false;
    bool _isTouchCollision = false;
    bool _isActive = false;
    bool _isBroken = false;
};

}  // namespace tumbleyard::Sandbox
