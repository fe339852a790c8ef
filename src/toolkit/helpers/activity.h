#pragma once

#include "platform/scene/object.h"

// Showing and hiding objects. A missing object throws unless `canBeNull`. Delays count real time, and a switch whose
// object is destroyed meanwhile does nothing.
namespace tumbleyard::Nox::GameplaySugar {

bool IsObjectValid(const Object* object, bool canBeNull = false);

void On(Object* object, bool canBeNull = false);
void On(Object* object, float after, bool canBeNull = false);
void Off(Object* object, bool canBeNull = false);
void Off(Object* object, float after, bool canBeNull = false);
// Hides and shows it, so that its components are enabled afresh.
void Reactivate(Object* object, bool canBeNull = false);
void Reactivate(Object* object, float delay, bool canBeNull = false);
void SwitchActivity(Object* object, bool canBeNull = false);
// Makes it a root and shows it.
void DeattachOn(Object& object);

// Both skip missing entries.
template <class Objects>
void OnAll(const Objects& objects) {
    for (Object* object : objects) On(object, true);
}
template <class Objects>
void OffAll(const Objects& objects) {
    for (Object* object : objects) Off(object, true);
}

}  // namespace tumbleyard::Nox::GameplaySugar
