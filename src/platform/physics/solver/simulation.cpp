/*
 * Runs the Box2D world from the phases of a frame. Links queue their changes, and Sync applies
 * them in a fixed order: bodies, colliders, mirrored motion, joints, then layer changes. A step
 * syncs, solves, repairs stretched joints, moves the objects and only then calls listeners, so
 * that these see settled positions. For drawing, objects are set back between steps, and Sync does
 * nothing until they stand true again.
 */
#include "platform/physics/solver/simulation.h"

#include <algorithm>
#include <ctime>

#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/physics/physics.h"
#include "platform/physics/solver/body_link.h"
#include "platform/physics/solver/joint_link.h"

namespace tumbleyard {

// Reads a map from layer names to the layers each one ignores. Naming a pair under one of its
// layers is enough, and no entry undoes another, because only ignoring is ever written.
template <>
struct FieldCodec<LayerMatrix> {
    static void Read(LayerMatrix& matrix, const Node& node, LoadContext& context) {
        for (const Node::Entry& entry : node.AsMap()) {
            const std::optional<int> layer = context.GetWorld().Layers().Find(entry.key);
            if (!layer) Node::FailAt(entry, "there is no layer '" + entry.key + "'");
            LayerMask ignored;
            ReadField(ignored, *entry.value, context);
            for (int other = 0; other < kLayerCount; ++other) {
                if (ignored.Has(other)) matrix.Set(*layer, other, false);
            }
        }
    }
};

namespace {

struct Settings {
    void Describe(Fields& fields) {
        fields.Optional("gravity", gravity);
        fields.Optional("velocityIterations", velocityIterations);
        fields.Optional("positionIterations", positionIterations);
        fields.Optional("ignore", layers);
    }

    Vec2 gravity{0, -9.81f};
    int velocityIterations = 10;
    int positionIterations = 8;
    LayerMatrix layers;
};

// Counts processor time of this thread only, so time spent waiting is left out. 2 s and 500000000
// ns give 2.5.
double ProcessorSeconds() {
    timespec used;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

}  // namespace

Simulation::Simulation(World& world) : _clock(world.Time()) {
    Settings settings;
    world.Get<Content>().ReadSettings("physics", settings);
    _velocityIterations = settings.velocityIterations;
    _positionIterations = settings.positionIterations;
    _watch.layers = settings.layers;
    _solver.SetGravity(ToSolver(settings.gravity));
    _solver.SetContactFilter(&_watch);
    _solver.SetContactListener(&_watch);
    // A default definition is a static body at the origin, so the ground's local points equal
    // world points.
    const b2BodyDef ground;
    _ground = _solver.CreateBody(&ground);

    world.On(Phase::Solver).Add(this, &Simulation::Step);
    world.On(Phase::Update).Add(this, &Simulation::ReportNewTriggers);
    world.On(Phase::BeginDraw).Add(this, &Simulation::BeginDraw);
    world.On(Phase::EndDraw).Add(this, &Simulation::EndDraw);
}

Simulation& Simulation::Of(const Component& component) {
    return *component.Use<Physics>()._simulation;
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
    // The comparison must come before the new value is written. A change that is undone before the
    // next Sync still counts as one.
    _layersChanged |= _watch.layers.Collide(first, second) != collide;
    _watch.layers.Set(first, second, collide);
}

void Simulation::Add(BodyLink& body) {
    _bodies.push_back(&body);
    NoteReordered();
}

void Simulation::Remove(BodyLink& body) {
    std::erase(_bodies, &body);
    // A body may leave while its move is still queued, and Sync must not meet it then.
    std::erase(_movedBodies, &body);
}

void Simulation::AddTrigger(ColliderLink& trigger) {
    _triggers.push_back(&trigger);
    _hasNewTriggers = true;
}

void Simulation::EndDetachedTouches() {
    _watch.contacts.EndDetached();
    _watch.overlaps.EndDetached();
}

void Simulation::Sync() {
    // While drawing, objects stand at in-between places that must not be carried into the solver.
    if (_drawing) return;
    // A body that refuses its place moves the bodies below it, and so lengthens the list.
    for (size_t i = 0; i < _movedBodies.size(); ++i) {
        if (BodyLink* body = _movedBodies[i]; body->FollowObject()) _mirroredBodies.push_back(body);
    }
    _movedBodies.clear();
    for (ColliderLink* collider : _changedColliders) collider->FollowObject();
    _changedColliders.clear();
    BodyLink::MirrorMotion(_mirroredBodies);
    // Joints come last because they turn world anchors into local ones through the bodies' places,
    // which must be current.
    for (JointLink* joint : _changedJoints) joint->Rebuild();
    _changedJoints.clear();

    if (!std::exchange(_layersChanged, false)) return;
    for (b2Body* body = _solver.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
        // Refilter deals with contacts that exist. Pairs ignored until now have none, so each body
        // is put where it already is to have them looked for.
        Teleport(*body, body->GetPosition(), body->GetAngle());
    }
}

// Sorts by depth, then by id, so that equal depths have a fixed order: depth 1 with id 7 comes
// before depth 2 with id 3. Depths are measured first, as the comparison only reads them.
void Simulation::SortBodies() {
    if (std::exchange(_bodiesInOrder, true)) return;
    for (BodyLink* body : _bodies) body->MeasureDepth();
    std::sort(_bodies.begin(), _bodies.end(), [](const BodyLink* a, const BodyLink* b) {
        return std::pair(a->Depth(), a->GetObject().Id()) < std::pair(b->Depth(), b->GetObject().Id());
    });
}

void Simulation::Step() {
    const float step = _clock.FixedDelta();
    Sync();
    SortBodies();
    for (BodyLink* body : _bodies) body->BeginMoves(step);
    const double start = ProcessorSeconds();
    _solver.Step(step, _velocityIterations, _positionIterations);
    _solverSeconds += ProcessorSeconds() - start;

    // The repair moves bodies, so it must run before the objects are led to them.
    _stretchRepair.Run(_solver);
    for (BodyLink* body : _bodies) body->LeadObject();
    _watch.NoteContacts(_solver);
    BreakOverloadedJoints(step);
    _watch.contacts.Deliver();
    // Contact and break listeners may have moved things, and overlaps must be tested against the
    // new state.
    Sync();
    NoteOverlaps();
    _watch.overlaps.Deliver();
}

// Works in two passes, because breaking a joint changes the Box2D list that the first pass walks.
// The references show which joints an earlier listener has already removed.
void Simulation::BreakOverloadedJoints(float step) {
    for (b2Joint* joint = _solver.GetJointList(); joint; joint = joint->GetNext()) {
        if (const JointLink& link = JointLink::Of(*joint); link.IsOverloaded(step))
            _brokenJoints.push_back(link.Owner());
    }
    for (Joint* joint : _brokenJoints) {
        if (joint) JointLink::Of(*joint).Break();
    }
    _brokenJoints.clear();
}

void Simulation::NoteOverlaps() {
    _hasNewTriggers = false;
    for (ColliderLink* trigger : _triggers) _watch.NoteOverlaps(_solver, *trigger);
}

// Not every frame has a step, and a trigger that is on for one frame only must not be missed.
void Simulation::ReportNewTriggers() {
    if (_clock.Delta() == 0) return;
    // Following a changed collider may add a trigger, so this has to run before the flag is read.
    if (!_changedColliders.empty()) Sync();
    if (!_hasNewTriggers) return;
    Sync();
    NoteOverlaps();
    // Stays are left to the step, or their number would depend on the frame rate.
    _watch.overlaps.Deliver(TouchLedger<TriggerListener>::Stays::Skip);
}

void Simulation::BeginDraw() {
    Sync();
    SortBodies();
    _drawing = true;
    // A quarter of the way into a step, the bodies stand back by 0.75 of it.
    for (BodyLink* body : _bodies) body->StandBack(1 - _clock.StepFraction());
}

void Simulation::EndDraw() {
    // Objects return to their true places before Sync is allowed again.
    for (BodyLink* body : _bodies) body->StandTrue();
    _drawing = false;
}

}  // namespace tumbleyard
