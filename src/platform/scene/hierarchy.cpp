/*
 * Makes, copies, wakes and destroys the objects of a world. A change of activity runs in two
 * steps: SpreadActivity sets the flags down the trees and gathers the affected components in
 * `_sweep`, then Reconcile gives them the callbacks they are due. Destruction takes the same path
 * for OnDisable, then End for OnDestroy, and Bury last. What is buried keeps its memory until
 * FreeBuried, so pointers in `_sweep` and callbacks still on the stack stay valid.
 */
#include "platform/scene/hierarchy.h"

#include <algorithm>

#include "platform/content/copy_map.h"
#include "platform/scene/component.h"
#include "platform/scene/update_lists.h"

namespace tumbleyard {
namespace {

// Counts the roots, then treats each one's children as roots in turn: one root with two leaves
// gives 1 + 2 = 3.
size_t CountTrees(const std::vector<Object*>& roots) {
    size_t count = roots.size();
    for (const Object* root : roots) count += CountTrees(root->Children());
    return count;
}

}  // namespace

Hierarchy::Hierarchy(World& world) : _world(world) {}

Hierarchy::~Hierarchy() = default;

size_t Hierarchy::Count() const {
    return CountTrees(_roots);
}

Object& Hierarchy::Make(std::string name, Object* parent, std::vector<Object*>& rootList) {
    if (parent && parent->_fate == Object::Fate::Gone) ThrowMissingReference("parent");
    // Held by pointer, so objects keep their address when `_objects` grows. Ids start at 1 and are
    // not reused.
    Object& object = *_objects.emplace_back(new Object(_world, ++_lastId, std::move(name)));
    object._slot = _objects.size() - 1;
    object._parent = parent;
    (parent ? parent->_children : rootList).push_back(&object);
    ++_version;
    return object;
}

Object& Hierarchy::CreateAsleep(std::string name, Object* parent) {
    return Make(std::move(name), parent, _roots);
}

Object& Hierarchy::CreateTemplateRoot(std::string name) {
    return Make(std::move(name), nullptr, _templateRoots);
}

// Copies the objects and attaches bare components, noting each pair. Field values follow in
// CopyFields, which the callers run once the whole shape stands.
Object& Hierarchy::CopyShape(const Object& original, Object* parent, CopyMap& copies) {
    Object& copy = Make(original._name, parent, _roots);
    // Only the top of a tree needs to sleep.
    copy._asleep = parent == nullptr;
    copy._activeSelf = original._activeSelf;
    copy._layer = original._layer;
    copy._tag = original._tag;
    copy._position = original._position;
    copy._angles = original._angles;
    copy._scale = original._scale;
    copy._turn = original._turn;
    copy._tilt = original._tilt;
    copies.Pair(original, copy);
    for (const auto& component : original._components)
        copies.PairComponents(*component, copy.Attach(component->GetType()));
    for (const Object* child : original._children) CopyShape(*child, &copy, copies);
    return copy;
}

Object& Hierarchy::CopyAsleep(const Object& original, const Placement& placement) {
    CopyMap copies;
    // Made as a root first, because the parent may be inside the original.
    Object& copy = CopyShape(original, nullptr, copies);
    copies.CopyFields();
    copy.SetParent(placement.parent, Keep::LocalPose);
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    return copy;
}

std::vector<Object*> Hierarchy::CopyChildrenAsleep(const Object& holder) {
    // One map for all the children, so that every tree is paired before any field is copied.
    CopyMap copies;
    std::vector<Object*> roots;
    for (const Object* child : holder._children) roots.push_back(&CopyShape(*child, nullptr, copies));
    copies.CopyFields();
    return roots;
}

std::vector<Object*>& Hierarchy::SiblingsOf(const Object& object) {
    return object._parent ? object._parent->_children : _roots;
}

void Hierarchy::Move(Object& object, Object* parent) {
    // SiblingsOf goes by `_parent`, so the object must leave the old list before the parent
    // changes and join the new one after.
    std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    SiblingsOf(object).push_back(&object);
    ++_version;
}

void Hierarchy::Wake(Object& object) {
    Object* only = &object;
    Wake({&only, 1});
}

void Hierarchy::Wake(std::span<Object* const> objects) {
    for (Object* object : objects) object->_asleep = false;
    UpdateActivity(objects);
}

// All flags are settled before the first callback, and each callback is decided only when its turn comes, so a callback
// may switch, move or destroy anything.
void Hierarchy::UpdateActivity(std::span<Object* const> objects) {
    // Nested sweeps push above `last` and cut back to where they began, so this range stays put.
    // Indices are used because those pushes may reallocate.
    const size_t first = _sweep.size();
    for (Object* object : objects) SpreadActivity(*object);
    const size_t last = _sweep.size();
    for (size_t i = first; i < last; ++i)
        if (_sweep[i]->_object->_active && _sweep[i]->WakesEarly()) Reconcile(*_sweep[i]);
    // Takes in the early ones again, for which Reconcile does nothing unless something has changed
    // since.
    for (size_t i = first; i < last; ++i) Reconcile(*_sweep[i]);
    _sweep.resize(first);
}

void Hierarchy::SpreadActivity(Object& object) {
    const bool active = object._activeSelf && !object._asleep && object._fate < Object::Fate::Leaving &&
                        (!object._parent || object._parent->_active);
    // With this flag unchanged the children's stay right too. Switching on a child below an
    // inactive parent ends here, without callbacks.
    if (std::exchange(object._active, active) == active) return;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        _sweep.push_back(component.get());
    }
    for (Object* child : object._children) SpreadActivity(*child);
}

void Hierarchy::Reconcile(Component& component) {
    const auto present = [&] { return component._object->_active && !component._ended; };
    // The flag goes up before the call, so a Reconcile from inside Awake cannot run it twice.
    if (present() && !std::exchange(component._awoken, true)) Guarded(&component, [&] { component.Awake(); });

    // Looked up again because Awake may have changed it: if it calls SetEnabled(false), `running`
    // is false here and OnEnable does not run.
    const bool running = present() && component._enabled;
    if (std::exchange(component._running, running) == running) return;
    if (running) {
        _world.Updates().Enter(component);
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        _world.Updates().Leave(component);
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

// Three rounds over all the trees: OnDisable, OnDestroy, and only then do references to them fail.
void Hierarchy::DestroyNow(std::span<Object* const> objects) {
    // Taking the maximum never sets back an object that is further on its way out.
    for (Object* object : objects) object->_fate = std::max(object->_fate, Object::Fate::Leaving);
    UpdateActivity(objects);

    // An OnDestroy may add to a tree that is going.
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        const size_t first = _sweep.size();
        // With |= each tree is collected even after one has found something. If three components
        // end in the first round and add none, the second finds nothing and the loop stops.
        for (Object* object : objects) foundMore |= CollectEnding(*object);
        for (size_t i = first, last = _sweep.size(); i < last; ++i) End(*_sweep[i]);
        _sweep.resize(first);
    }

    for (Object* object : objects) {
        // Happens when a callback destroyed it meanwhile, or when it lay in a tree buried earlier
        // in this loop.
        if (object->_fate == Object::Fate::Gone) continue;
        std::erase(SiblingsOf(*object), object);
        Bury(*object);
    }
    ++_version;
}

bool Hierarchy::CollectEnding(Object& object) {
    const size_t before = _sweep.size();
    object._fate = std::max(object._fate, Object::Fate::Ending);
    for (const auto& component : object._components)
        if (!component->_ended) _sweep.push_back(component.get());
    for (Object* child : object._children) CollectEnding(*child);
    return _sweep.size() > before;
}

void Hierarchy::End(Component& component) {
    // Set first: Reconcile then sees the component as absent, which brings OnDisable if it was
    // running and rules out a late Awake. It also stops a second End from inside OnDestroy.
    if (std::exchange(component._ended, true)) return;
    Reconcile(component);
    if (component._awoken) Guarded(&component, [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.CancelCalls();
    component.WatchObject(false);
}

// Runs no callbacks. The caller must already have taken the top object out of its siblings' list.
void Hierarchy::Bury(Object& object) {
    for (Object* child : std::exchange(object._children, {})) Bury(*child);
    for (const auto& component : object._components) component->Expire();
    object.Expire();
    object._fate = Object::Fate::Gone;
    object._parent = nullptr;

    // Fills the gap with the last object: burying slot 1 of 4 moves the object in slot 3 to 1 and
    // updates its `_slot`.
    std::swap(_objects[object._slot], _objects.back());
    _objects[object._slot]->_slot = object._slot;
    _buriedObjects.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void Hierarchy::RemoveNow(Component& component) {
    if (component._ended) return;
    End(component);
    component.Expire();
    Object& object = *component._object;
    const auto owned = std::find_if(object._components.begin(), object._components.end(),
                                    [&](const auto& other) { return other.get() == &component; });
    // Kept rather than freed, since the component may be removing itself from its own callback.
    _buriedComponents.push_back(std::move(*owned));
    object._components.erase(owned);
    ++object._componentsVersion;
}

void Hierarchy::DestroyQueued() {
    while (!_queuedComponents.empty() || !_queuedObjects.empty()) {
        // Takes the queue out first, as callbacks may add to it while it is walked; the outer loop
        // picks those up.
        for (Component* component : std::exchange(_queuedComponents, {}))
            if (component) RemoveNow(*component);
        for (Object* object : std::exchange(_queuedObjects, {}))
            if (object) object->DestroyNow();
    }
}

void Hierarchy::DestroyScene() {
    DestroyRoots(false);
}

void Hierarchy::DestroyRoots(bool persistentToo) {
    // What a going object creates or sets loose goes in the next round.
    for (std::vector<Object*> going;; going.clear()) {
        // Collected apart, because DestroyNow erases from `_roots`.
        for (Object* root : _roots)
            if (persistentToo || !root->_persistent) going.push_back(root);
        if (going.empty()) break;
        DestroyNow(going);
    }
    FreeBuried();
}

void Hierarchy::FreeBuried() {
    _buriedComponents.clear();
    _buriedObjects.clear();
}

void Hierarchy::FreeTemplates() {
    // Templates never wake, so no callbacks are due and Bury alone is enough.
    for (Object* root : std::exchange(_templateRoots, {})) Bury(*root);
    FreeBuried();
}

}  // namespace tumbleyard
