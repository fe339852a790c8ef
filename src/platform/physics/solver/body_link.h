#pragma once

#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/physics/solver/geometry.h"

namespace tumbleyard {

class ColliderLink;
class JointLink;
class Simulation;

// Keeps a Rigidbody's object and its Box2D body in step, in both directions.
class BodyLink {
public:
    explicit BodyLink(Rigidbody& owner) : _owner(owner) {}
    ~BodyLink();
    static BodyLink& Of(const Rigidbody& body) { return *body._link; }

    Object& GetObject() const { return _owner.GetObject(); }
    // None while the body is inactive, disabled or not simulated.
    b2Body* Solver() const { return _solver; }
    int Depth() const { return _depth; }

    void Enter();
    void Leave();
    void ApplyType();
    void RefreshMass();
    void NoteMoved();
    void NoteReparented();
    void MeasureDepth();

    // From the object to the solver. True when the body has been mirrored.
    bool FollowObject();
    // Turns round the motion within a jointed group that was mirrored together, and keeps its motion as a whole.
    static void MirrorMotion(std::vector<BodyLink*>& mirrored);

    void BeginMoves(float step);
    // From the solver to the object, after a step. Parents go first.
    void LeadObject();
    // Stands the object a share of its last step's travel back, for drawing. Parents go first.
    void StandBack(float share);
    void StandTrue();

    // The colliders that belong to it and the joints that hold it, whether or not it is simulated.
    std::vector<ColliderLink*> colliders;
    std::vector<JointLink*> joints;
    // The motion that was set while there was no solver body.
    Vec2 pendingVelocity;
    float pendingSpin = 0;
    std::optional<Vec2> positionGoal;
    std::optional<float> rotationGoal;

private:
    struct Pose {
        Vec2 position;
        float degrees = 0;
        bool operator==(const Pose&) const = default;
    };

    Pose WorldPose() const { return {GetObject().Position(), GetObject().Rotation()}; }
    Pose LocalPose() const { return {GetObject().LocalPosition(), GetObject().LocalRotation()}; }
    Pose SolverPose() const { return {FromSolver(_solver->GetPosition()), Degrees(_solver->GetAngle())}; }
    bool IsDynamic() const { return _owner._type == BodyType::Dynamic; }
    void Place(const Pose& pose);
    void FollowPose(const Pose& pose, bool mirrored);
    void EndMoves();

    Rigidbody& _owner;
    Simulation* _simulation = nullptr;
    b2Body* _solver = nullptr;
    int _depth = 0;
    bool _moved = false;
    // What the object and the solver said when they last agreed.
    Pose _objectPose;
    Pose _solverPose;
    Vec2 _scale;
    // The last step's motion. It includes the small jumps by which code walks a body from step to step.
    Pose _travel;
    Vec2 _walked;
    Vec2 _velocityWhenMirrored;
    // While it stands back: the true local pose, and the one shown instead.
    bool _standsBack = false;
    Pose _truePose;
    Pose _shownPose;
    // For a mass of 1. They outlast the colliders, so a body keeps its balance while those are off.
    Vec2 _centre;
    float _unitInertia = 0.1f;
};

}  // namespace tumbleyard
