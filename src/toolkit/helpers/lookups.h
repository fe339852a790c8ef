#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
struct Contact;
}

// Component lookups. A single lookup that finds nothing throws unless `canBeNull`; one for many gives an empty list.
namespace tumbleyard::Nox::GameplaySugar {

// The object that a lookup starts from: given as itself, as one of its components, or as the other side of a contact.
struct Subject {
    Subject(std::nullptr_t) {}
    Subject(const Object* start) : object(start) {}
    Subject(const Object& start) : object(start) {}
    Subject(const Component* component) : object(component ? &component->GetObject() : nullptr) {}
    Subject(const Component& component) : object(component.GetObject()) {}
    Subject(const Contact& contact);
    template <class T>
    Subject(const Ref<T>& reference) : Subject(reference.Get()) {}

    Ref<const Object> object;
};

namespace detail {

[[noreturn]] void ThrowNotFound(std::string_view typeName, const Object& owner);
void LogNotFound(std::string_view typeName, const Object* owner);

template <class T>
T* Single(T* found, Subject from, bool canBeNull) {
    if (!found && !canBeNull) ThrowNotFound(kTypeName<T>, *from.object);
    return found;
}

// The default action of the lookups for many.
struct Nothing {
    void operator()(const auto&) const {}
};

template <class T, class Action>
std::vector<T*> Many(std::vector<T*> found, Action action) {
    for (T* each : found) action(*each);
    return found;
}

}  // namespace detail

// On the object itself

template <class T>
T* Get(Subject from, bool canBeNull = false) {
    return detail::Single(from.object->Find<T>(), from, canBeNull);
}
template <class T>
T* Get(const Contact& contact) {
    return Get<T>(Subject(contact), true);
}
template <class T, class Action = detail::Nothing>
std::vector<T*> Gets(Subject from, Action action = {}) {
    return detail::Many(from.object->FindAll<T>(), action);
}
// False for a missing object.
template <class T>
bool Is(Subject subject) {
    return subject.object && subject.object->Find<T>();
}

// On the object and its active descendants

template <class T>
T* ChildrenGet(Subject from, bool canBeNull = false) {
    return detail::Single(from.object->FindInChildren<T>(), from, canBeNull);
}
template <class T, class Action = detail::Nothing>
std::vector<T*> ChildrenGets(Subject from, Action action = {}) {
    return detail::Many(from.object->FindAllInChildren<T>(), action);
}

// On the object and its ancestors

template <class T>
T* ParentGet(Subject from, bool canBeNull = false) {
    return detail::Single(from.object->FindInParents<T>(), from, canBeNull);
}
template <class T, class Action = detail::Nothing>
std::vector<T*> ParentGets(Subject from, Action action = {}) {
    std::vector<T*> found;
    for (const Object* object = &*from.object; object; object = object->Parent())
        for (T* each : object->FindAll<T>()) found.push_back(each);
    return detail::Many(std::move(found), action);
}
template <class T>
T* ParentGetRecursive(Subject from) {
    return ParentGet<T>(from, true);
}

// On any active object

template <class T>
T* Find(Subject from, bool canBeNull = false) {
    return detail::Single(from.object->GetWorld().FindFirst<T>(), from, canBeNull);
}
template <class T, class Action = detail::Nothing>
std::vector<T*> Finds(Subject from, Action action = {}) {
    return detail::Many(from.object->GetWorld().FindAll<T>(), action);
}

// Acting on what may be missing. A value is a pointer or a Ref.

template <class Pointer, class Action>
void IfNotNull(const Pointer& value, Action action) {
    if (value) action(*value);
}
template <class Pointer, class Action>
void IfNull(const Pointer& value, Action action) {
    if (!value) action(value);
}
template <class T, class Action>
void IfCanGet(Subject from, Action action) {
    IfNotNull(Get<T>(from, true), action);
}
template <class T, class Action>
void IfCanChildrenGet(Subject from, Action action) {
    IfNotNull(ChildrenGet<T>(from, true), action);
}
template <class T, class Action>
void IfCanFind(Subject from, Action action) {
    IfNotNull(Find<T>(from, true), action);
}

// Both hand the value back, and log an error when it is missing.
template <class Pointer>
Pointer NotNull(Pointer value, Subject owner = nullptr) {
    if (!value) detail::LogNotFound(kTypeName<std::remove_cvref_t<decltype(*value)>>, owner.object);
    return value;
}
template <class Pointer>
Pointer Important(Pointer value, Subject owner = nullptr) {
    return NotNull(value, owner);
}

}  // namespace tumbleyard::Nox::GameplaySugar
