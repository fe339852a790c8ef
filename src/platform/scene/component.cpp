/*
 * Passes a component's requests on to the parts of its world that carry them out: the Hierarchy
 * for waking and removal, the task scheduler for routines and timed calls, and the UpdateLists for
 * the update callbacks. Once `_ended` is set no new task starts here, because End stops the
 * running ones just once.
 */
#include "platform/scene/component.h"

#include "platform/scene/hierarchy.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/update_lists.h"

namespace tumbleyard {

std::string Component::Whereabouts() const {
    return _object->Path() + " (" + std::string(ShortName(_type->name)) + ")";
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // A component that has not woken yet is reconciled when its turn comes.
    if (_awoken) GetWorld().Objects().Reconcile(*this);
}

// The queue holds references, so a component that is gone before its turn is skipped, and asking
// twice removes it once.
void Component::Remove() {
    GetWorld().Objects()._queuedComponents.push_back(this);
}

void Component::RemoveNow() {
    GetWorld().Objects().RemoveNow(*this);
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (_ended || !_object->IsActive()) return {};
    return GetWorld().Tasks().Start(&_routines, std::move(routine), this);
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> action) {
    if (_ended) return {};
    return GetWorld().Tasks().CallAfter(&_timedCalls, seconds, std::move(action), this);
}

TaskHandle Component::CallEvery(float firstAfter, float period, std::function<void()> action) {
    if (_ended) return {};
    return GetWorld().Tasks().CallEvery(&_timedCalls, firstAfter, period, std::move(action), this);
}

void Component::WatchObject(bool watch) {
    // Erasing first keeps a component from being listed twice when it starts watching again.
    std::erase(_object->_watchers, this);
    if (!watch) return;
    // Only a place that has been read can go out of date.
    _object->Placed();
    _object->_watchers.push_back(this);
}

void Component::FixedUpdate() {
    GetWorld().Updates().Decline(*this, UpdateLists::Callback::FixedUpdate);
}

void Component::Update() {
    GetWorld().Updates().Decline(*this, UpdateLists::Callback::Update);
}

void Component::LateUpdate() {
    GetWorld().Updates().Decline(*this, UpdateLists::Callback::LateUpdate);
}

}  // namespace tumbleyard
