/*
 * Drives the frame and ties together the clock, objects, component updates, routines and systems.
 * RunFrame advances the clock, runs the fixed steps that are due, then alternates component
 * callbacks, phases and waiting routines in a fixed order that ends with clean-up. Creating and
 * listing objects is passed on to the Hierarchy.
 */
#include "platform/scene/world.h"

#include <stdexcept>

#include "platform/scene/component.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/update_lists.h"

namespace tumbleyard {

World::World(uint64_t seed)
    : _random(seed),
      _updates(std::make_unique<UpdateLists>()),
      _hierarchy(std::make_unique<Hierarchy>(*this)),
      _scheduler(std::make_unique<Scheduler>(_clock)) {}

World::~World() {
    _hierarchy->DestroyScene();
    _hierarchy->DestroyRoots(true);
    // Routines whose owners have just gone are destroyed here, while the systems still stand.
    _scheduler->DropEnded();
    _hierarchy->FreeTemplates();
    // Systems go from last to first, so one that is ending can still find those listed before it.
    while (!_systems.empty()) {
        // Off the list first, as its destructor may look for other systems.
        const SystemEntry last = std::move(_systems.back());
        _systems.pop_back();
    }
}

void World::RunFrame(double realSeconds) {
    _clock.Advance(realSeconds);
    for (const Phase phase : {Phase::Loading, Phase::Input, Phase::Pointer}) Run(phase);
    RunFixedSteps();

    _updates->Run(UpdateLists::Callback::Update);
    Run(Phase::Update);
    _scheduler->ResumeDue(Scheduler::Moment::Frame);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    _updates->Run(UpdateLists::Callback::LateUpdate);
    for (const Phase phase : {Phase::LateUpdate, Phase::BeginDraw, Phase::Ik, Phase::Cameras, Phase::Layout,
                              Phase::Draw, Phase::EndDraw, Phase::EndOfFrame})
        Run(phase);

    _scheduler->ResumeDue(Scheduler::Moment::EndOfFrame);
    // Comes after the end-of-frame routines, so that what they queue still goes in this frame.
    // DropEnded has to follow, as a routine counts as ended once its owner is gone.
    _hierarchy->DestroyQueued();
    _scheduler->DropEnded();
    _hierarchy->FreeBuried();
}

void World::RunFixedSteps() {
    _updates->RunStarts();
    while (_clock.BeginStep()) {
        _updates->Run(UpdateLists::Callback::FixedUpdate);
        Run(Phase::FixedUpdate);
        Run(Phase::Solver);
        // Happens once per step, after the solver: in a frame with three steps, a routine that
        // loops on NextStep goes on three times.
        _scheduler->ResumeDue(Scheduler::Moment::FixedStep);
        _clock.EndStep();
    }
}

Object& World::Create(std::string name, Object* parent) {
    Object& object = _hierarchy->CreateAsleep(std::move(name), parent);
    // By now the object has its name and parent, so waking can rely on them.
    _hierarchy->Wake(object);
    return object;
}

Object& World::Instantiate(const Object& original, const Placement& placement) {
    Object& copy = _hierarchy->CopyAsleep(original, placement);
    _hierarchy->Wake(copy);
    return copy;
}

const std::vector<Object*>& World::Roots() const {
    return _hierarchy->Roots();
}

void* World::FindSystem(TypeKey type) const {
    // The keys must be equal, so asking for a base class finds nothing unless a system is entered
    // under it.
    for (const SystemEntry& entry : _systems)
        if (entry.type == type) return entry.system.get();
    return nullptr;
}

void World::ThrowNoSystem(TypeKey type) {
    throw std::logic_error("The world has no " + std::string(ShortName(*type)));
}

}  // namespace tumbleyard
