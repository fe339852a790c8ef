#pragma once

#include "platform/physics/solver/contact_watch.h"
#include "platform/physics/solver/stretch_repair.h"

namespace tumbleyard {

class BodyLink;
class Joint;
class JointLink;

// The Box2D world and its part in a frame.
//
// Components only note their changes, through their links. Sync carries them over before a step or a query.
class Simulation final : public Tracked {
public:
    explicit Simulation(World& world);
    static Simulation& Of(const Component& component);

    b2World& Solver() { return _solver; }
    // What joints to the world hold on to.
    b2Body& Ground() { return *_ground; }
    const LayerMatrix& Layers() const { return _watch.layers; }
    void SetLayersCollide(int first, int second, bool collide);
    double SolverSeconds() const { return _solverSeconds; }
    void Sync();

    // For the links.
    uint32_t NextSerial() { return ++_lastSerial; }
    void Add(BodyLink& body);
    void Remove(BodyLink& body);
    void NoteReordered() { _bodiesInOrder = false; }
    void AddTrigger(ColliderLink& trigger);
    void RemoveTrigger(ColliderLink& trigger) { std::erase(_triggers, &trigger); }
    void Queue(BodyLink& body) { _movedBodies.push_back(&body); }
    void Queue(ColliderLink& collider) { _changedColliders.push_back(&collider); }
    void Queue(JointLink& joint) { _changedJoints.push_back(&joint); }
    void Unqueue(ColliderLink& collider) { std::erase(_changedColliders, &collider); }
    void Unqueue(JointLink& joint) { std::erase(_changedJoints, &joint); }
    void EndDetachedTouches();

private:
    void Step();
    void SortBodies();
    void BreakOverloadedJoints(float step);
    void NoteOverlaps();
    void ReportNewTriggers();
    void BeginDraw();
    void EndDraw();

    Clock& _clock;
    ContactWatch _watch;
    b2World _solver{{0, 0}};
    b2Body* _ground;
    StretchRepair _stretchRepair;
    int _velocityIterations;
    int _positionIterations;
    // Parents come before the bodies below them.
    std::vector<BodyLink*> _bodies;
    std::vector<ColliderLink*> _triggers;
    std::vector<BodyLink*> _movedBodies;
    std::vector<BodyLink*> _mirroredBodies;
    std::vector<ColliderLink*> _changedColliders;
    std::vector<JointLink*> _changedJoints;
    std::vector<Ref<Joint>> _brokenJoints;
    bool _bodiesInOrder = true;
    bool _layersChanged = false;
    bool _hasNewTriggers = false;
    bool _drawing = false;
    uint32_t _lastSerial = 0;
    double _solverSeconds = 0;
};

}  // namespace tumbleyard
