/*
 * Carries place, scale and motion between an object and its Box2D body. Enter creates the solver
 * body and Leave destroys it; in between, FollowObject sends outside changes to the solver,
 * BeginMoves turns goals into velocities before a step, and LeadObject writes the result back
 * after it. _objectPose and _solverPose hold what each side last said, so a difference shows which
 * one moved. StandBack shifts the object for drawing, and StandTrue puts it back.
 */
#include "platform/physics/solver/body_link.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/physics/solver/collider_link.h"
#include "platform/physics/solver/joint_link.h"
#include "platform/physics/solver/simulation.h"

namespace tumbleyard {
namespace {

// Code that moves a body farther than this at once means a jump, not motion to be smoothed.
constexpr float kLongestWalk = 1;
constexpr float kMinUnitInertia = 1e-4f;

b2BodyType SolverType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

// Relies on Unlink taking the joint off this list; otherwise the loop would not end.
BodyLink::~BodyLink() {
    while (!joints.empty()) joints.back()->Unlink();
}

void BodyLink::Enter() {
    if (_solver) return;
    _simulation = &Simulation::Of(_owner);
    b2BodyDef definition;
    definition.type = SolverType(_owner._type);
    definition.gravityScale = _owner._gravityScale;
    definition.linearDamping = _owner._drag;
    definition.angularDamping = _owner._angularDrag;
    definition.fixedRotation = _owner._fixedRotation;
    definition.bullet = _owner._continuous;
    _solver = _simulation->Solver().CreateBody(&definition);
    _objectPose = _solverPose = {};
    _scale = {1, 1};
    _moved = true;
    FollowObject();
    // The trip from the origin to the object's place is no motion, so what FollowObject recorded
    // of it is dropped.
    _travel = {};
    _walked = {};
    RefreshMass();
    _solver->SetLinearVelocity(ToSolver(std::exchange(pendingVelocity, {})));
    _solver->SetAngularVelocity(Radians(std::exchange(pendingSpin, 0)));

    _simulation->Add(*this);
    for (ColliderLink* collider : colliders) collider->Queue();
    for (JointLink* joint : joints) joint->Queue();
}

void BodyLink::Leave() {
    if (!_solver) return;
    StandTrue();
    // Box2D destroys a body's joints and fixtures along with it, so the links let go of theirs
    // first, or they would hold dangling pointers.
    for (JointLink* joint : joints) joint->Release();
    for (ColliderLink* collider : colliders) collider->Detach();
    _simulation->Remove(*this);
    _simulation->Solver().DestroyBody(std::exchange(_solver, nullptr));
    positionGoal.reset();
    rotationGoal.reset();
    _simulation->EndDetachedTouches();
}

void BodyLink::ApplyType() {
    if (!_solver) return;
    _solver->SetType(SolverType(_owner._type));
    // SetType makes Box2D work out the mass from the fixtures again, so the owner's mass has to be
    // written back.
    RefreshMass();
    Teleport(*_solver, _solver->GetPosition(), _solver->GetAngle());
    for (JointLink* joint : joints) joint->Queue();
}

void BodyLink::RefreshMass() {
    if (!_solver || !IsDynamic()) return;
    float area = 0, moment = 0;
    Vec2 centre;
    for (const b2Fixture* fixture = _solver->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.I;
        centre += FromSolver(piece.center) * piece.mass;
    }
    if (area > 0) {
        // Moves the inertia from the body's origin to the centre. A 2 by 2 box centred at (3, 0)
        // has 9.67 per unit of mass about the origin; less 9, that leaves 0.67. With no solid
        // fixtures the last values stand.
        _centre = centre / area;
        _unitInertia = moment / area - SquaredLength(_centre);
    }
    if (_owner._centreOfMass) _centre = *_owner._centreOfMass * _scale;

    // Box2D takes the inertia about the origin, and aborts when rounding leaves none about the centre.
    const float mass = _owner._mass, offset = SquaredLength(_centre);
    // The floor grows with the offset, as the rounding does: with the centre 10 away it is 0.0001
    // * 101 = 0.0101.
    const float own =
        std::max(_owner._inertia ? *_owner._inertia / mass : _unitInertia, kMinUnitInertia * (1 + offset));
    const b2MassData data{mass, ToSolver(_centre), mass * (own + offset)};
    _solver->SetMassData(&data);
}

void BodyLink::NoteMoved() {
    // _moved doubles as the queued mark, so repeated moves queue the body once until FollowObject
    // clears it.
    if (_solver && !std::exchange(_moved, true)) _simulation->Queue(*this);
}

void BodyLink::NoteReparented() {
    if (_solver) _simulation->NoteReordered();
    NoteMoved();
}

void BodyLink::MeasureDepth() {
    _depth = 0;
    for (const Object* above = GetObject().Parent(); above; above = above->Parent()) ++_depth;
}

bool BodyLink::FollowObject() {
    if (!std::exchange(_moved, false)) return false;
    const Pose pose = WorldPose();
    const Vec2 scale = GetObject().WorldScale();
    // Flipping one axis mirrors the body, but flipping both is a half turn: from (1, 1) to (-1, 1)
    // counts, to (-1, -1) does not.
    const bool mirrored = (scale.x * scale.y < 0) != (_scale.x * _scale.y < 0);
    if (mirrored) _velocityWhenMirrored = FromSolver(_solver->GetLinearVelocity());
    if (!IsSane(pose.position) || !IsSane({pose.degrees, 0}) || !IsSane(scale)) {
        Log::Error(_owner.Whereabouts() + ": refused a place that is not finite");
        if (!IsSane(GetObject().LocalScale())) GetObject().SetLocalScale({1, 1});
        Place(_solverPose);
        return false;
    }
    // Compares with what the object last said, not with the solver, so rounding between the two
    // does not look like a move.
    if (pose != _objectPose) FollowPose(pose, mirrored);
    if (scale != _scale) {
        _scale = scale;
        for (ColliderLink* collider : colliders) collider->Queue();
        for (JointLink* joint : joints) joint->Queue();
    }
    return mirrored;
}

void BodyLink::FollowPose(const Pose& pose, bool mirrored) {
    const Vec2 jump = pose.position - _objectPose.position;
    const bool turned = pose.degrees != _objectPose.degrees;
    Teleport(*_solver, ToSolver(pose.position), turned ? Radians(pose.degrees) : _solver->GetAngle());
    _objectPose = pose;
    _solverPose = SolverPose();
    for (JointLink* joint : joints) joint->NoteTeleport();

    if (mirrored) {
        _travel.degrees = -_travel.degrees;
    } else if (Length(jump) > kLongestWalk) {
        _travel = {};
    } else if (IsDynamic() && _owner.Time().InFixedStep()) {
        _walked += jump;
    }
}

void BodyLink::MirrorMotion(std::vector<BodyLink*>& mirrored) {
    // Gathers a group at the front: partners found later in the list are swapped in at end, and as
    // the loop runs up to that moving end, their own partners are searched for too.
    for (auto first = mirrored.begin(); first != mirrored.end();) {
        auto end = first + 1;
        float mass = 0, momentum = 0;
        for (auto member = first; member != end; ++member) {
            for (const JointLink* joint : (*member)->joints) {
                const auto partner = std::find(end, mirrored.end(), joint->PartnerOf(**member));
                if (partner != mirrored.end()) std::iter_swap(partner, end++);
            }
            mass += (*member)->_owner._mass;
            momentum += (*member)->_owner._mass * (*member)->_velocityWhenMirrored.x;
        }
        for (const bool isGroup = end - first > 1; first != end; ++first) {
            const Vec2 velocity = (*first)->_velocityWhenMirrored;
            b2Body& body = *(*first)->_solver;
            // Reflects the horizontal velocity about the group's mean. Masses 1 and 3 moving at 4
            // and 0 have a mean of 1 and get -2 and 2, so the momentum stays 4. A lone body keeps
            // its velocity.
            body.SetLinearVelocity({2 * momentum / mass - velocity.x, velocity.y});
            if (isGroup) body.SetAngularVelocity(-body.GetAngularVelocity());
        }
    }
    mirrored.clear();
}

void BodyLink::BeginMoves(float step) {
    float turn = 0;
    if (rotationGoal && !_owner._fixedRotation) {
        turn = Radians(DeltaAngle(_solverPose.degrees, *rotationGoal));
        _solver->SetAngularVelocity(turn / step);
    }
    if (positionGoal) {
        // The goal is for the body's origin, but Box2D's linear velocity moves the centre of mass,
        // so this finds where the centre has to be after the turn.
        const b2Vec2 centre =
            ToSolver(*positionGoal) + b2Mul(b2Rot(_solver->GetAngle() + turn), _solver->GetLocalCenter());
        // Box2D adds gravity to a dynamic body's velocity before moving it, so that share is taken
        // off in advance: with gravity at -10 and a step of 0.02, that is 0.2 upwards.
        const float fall = IsDynamic() ? step * _owner._gravityScale : 0;
        _solver->SetLinearVelocity(1 / step * (centre - _solver->GetWorldCenter()) -
                                   fall * _solver->GetWorld()->GetGravity());
    }
}

void BodyLink::EndMoves() {
    // The speed was meant to reach the goal within one step; left in place, it would carry the
    // body on past it.
    if (std::exchange(positionGoal, {})) _solver->SetLinearVelocity({0, 0});
    if (std::exchange(rotationGoal, {})) _solver->SetAngularVelocity(0);
}

void BodyLink::LeadObject() {
    EndMoves();
    const Pose pose = SolverPose();
    // A step of 0.2 after a walk of 0.1 counts as 0.3, so StandBack smooths both.
    _travel = {pose.position - _solverPose.position + std::exchange(_walked, {}), pose.degrees - _solverPose.degrees};
    // A dynamic body stays where it is when the step has moved its parent; any other rides along.
    if (pose != _solverPose || (_moved && IsDynamic())) Place(pose);
}

void BodyLink::Place(const Pose& pose) {
    // While _moved is true, a NoteMoved raised by SetPose does not queue the body for its own
    // result.
    _moved = true;
    GetObject().SetPose(pose.position, pose.degrees);
    _moved = false;
    _objectPose = WorldPose();
    _solverPose = pose;
}

void BodyLink::StandBack(float share) {
    if (_travel == Pose{} && !(_moved && IsDynamic())) return;
    _standsBack = true;
    _truePose = LocalPose();
    // With a share of 0.25 and a travel of 0.4, the object is shown 0.1 behind.
    GetObject().SetPose(_objectPose.position - _travel.position * share, _objectPose.degrees - _travel.degrees * share);
    _shownPose = LocalPose();
}

void BodyLink::StandTrue() {
    // What was written to the object meanwhile is meant to stay.
    if (std::exchange(_standsBack, false) && LocalPose() == _shownPose)
        GetObject().SetLocalPose(_truePose.position, _truePose.degrees);
}

}  // namespace tumbleyard
