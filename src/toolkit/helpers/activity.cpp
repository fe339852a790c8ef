/*
 * Switches objects on and off, at once or after a delay. The switches that take a pointer pass it
 * through one check, which either throws or tells them to skip a missing object.
 */
#include "toolkit/helpers/activity.h"

#include <stdexcept>

#include "platform/tween/tween.h"

namespace tumbleyard::Nox::GameplaySugar {
namespace {

void SetActiveAfter(Object& object, bool active, float seconds) {
    // The object is also the owner of the call, and the bare reference in the lambda relies on
    // that: the call must not outlive it.
    DelayedCall(&object, seconds, [&object, active] { object.SetActive(active); });
}

}  // namespace

bool IsObjectValid(const Object* object, bool canBeNull) {
    if (!object && !canBeNull) throw std::invalid_argument("The object whose activity was to change is missing");
    return object != nullptr;
}

void On(Object* object, bool canBeNull) {
    if (IsObjectValid(object, canBeNull)) object->SetActive(true);
}

void On(Object* object, float after, bool canBeNull) {
    if (IsObjectValid(object, canBeNull)) SetActiveAfter(*object, true, after);
}

void Off(Object* object, bool canBeNull) {
    if (IsObjectValid(object, canBeNull)) object->SetActive(false);
}

void Off(Object* object, float after, bool canBeNull) {
    if (IsObjectValid(object, canBeNull)) SetActiveAfter(*object, false, after);
}

void Reactivate(Object* object, bool canBeNull) {
    // A missing object that is not allowed throws here, before anything is switched.
    Off(object, canBeNull);
    On(object, canBeNull);
}

void Reactivate(Object* object, float delay, bool canBeNull) {
    Off(object, canBeNull);
    On(object, delay, canBeNull);
}

void SwitchActivity(Object* object, bool canBeNull) {
    if (IsObjectValid(object, canBeNull)) object->SetActive(!object->IsActiveSelf());
}

void DeattachOn(Object& object) {
    // Detached first, so that the old parent has no say when the object is switched on.
    object.SetParent(nullptr);
    object.SetActive(true);
}

}  // namespace tumbleyard::Nox::GameplaySugar
