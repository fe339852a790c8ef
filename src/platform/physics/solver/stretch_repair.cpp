/*
 * Repeatedly picks the taut joint with the widest visible gap, holds its slower body still and
 * shifts all bodies reachable through taut joints until their anchors meet. Each body is placed at
 * most once per run, so every round adds bodies and the loop ends.
 */
#include "platform/physics/solver/stretch_repair.h"

#include <algorithm>

#include "platform/physics/solver/joint_link.h"

namespace tumbleyard {
namespace {

// Less than this is hidden by the outlines of the art, and left to the solver.
constexpr float kVisibleGap = 0.05f;

// A body that is not dynamic is not the repair's to move, so its joints are left alone.
bool IsTaut(b2Joint& joint) {
    return JointLink::Of(joint).IsTaut() && joint.GetBodyA()->GetType() == b2_dynamicBody &&
           joint.GetBodyB()->GetType() == b2_dynamicBody;
}

b2Body& SlowerBodyOf(b2Joint& joint) {
    b2Body& a = *joint.GetBodyA();
    b2Body& b = *joint.GetBodyB();
    return a.GetLinearVelocity().LengthSquared() < b.GetLinearVelocity().LengthSquared() ? a : b;
}

}  // namespace

void StretchRepair::Run(b2World& solver) {
    _placed.clear();
    // The widest gap first: its slower body is the one that was stopped earliest.
    while (true) {
        b2Joint* widest = nullptr;
        // Gaps are compared squared, so 0.05 becomes 0.0025.
        float widestGap = kVisibleGap * kVisibleGap;
        for (b2Joint* joint = solver.GetJointList(); joint; joint = joint->GetNext()) {
            if (!joint->GetBodyA()->IsAwake() || !IsTaut(*joint)) continue;
            const float gap = b2DistanceSquared(joint->GetAnchorA(), joint->GetAnchorB());
            // Testing one body is enough, since GatherAround places both ends of a taut joint
            // together.
            if (gap <= widestGap || IsPlaced(joint->GetBodyA())) continue;
            widest = joint;
            widestGap = gap;
        }
        if (!widest) return;
        GatherAround(SlowerBodyOf(*widest));
    }
}

bool StretchRepair::IsPlaced(const b2Body* body) const {
    return std::find(_placed.begin(), _placed.end(), body) != _placed.end();
}

void StretchRepair::GatherAround(b2Body& stopped) {
    _placed.push_back(&stopped);
    // The list doubles as the queue of a breadth-first walk, starting at the body just added.
    for (size_t next = _placed.size() - 1; next < _placed.size(); ++next) {
        for (b2JointEdge* edge = _placed[next]->GetJointList(); edge; edge = edge->next) {
            b2Joint& joint = *edge->joint;
            b2Body& other = *edge->other;
            if (!IsTaut(joint) || IsPlaced(&other)) continue;
            const b2Vec2 gap = joint.GetAnchorA() - joint.GetAnchorB();
            // With anchor A at 2 and anchor B at 2.3 the gap is -0.3: B's body moves by -0.3, or
            // A's by 0.3.
            other.SetTransform(other.GetPosition() + (&other == joint.GetBodyB() ? gap : -gap), other.GetAngle());
            _placed.push_back(&other);
        }
    }
}

}  // namespace tumbleyard
