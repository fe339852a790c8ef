/*
 * Handles an object's layer, activity, place among its siblings, lookup by path and attached
 * components. Changes of activity, destruction and waking go on to the Hierarchy, and sibling
 * order is edited in its lists. `_activeSelf` only records what was asked for; the Hierarchy works
 * out from it, and from the ancestors, whether the object is active.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/component.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/scheduler.h"

namespace tumbleyard {

Object::Object(World& world, int id, std::string name) : _id(id), _world(world), _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (std::exchange(_layer, layer) == layer) return;
    // Walks the live list, so an OnLayerChanged must not start or stop watching this object.
    for (Component* watcher : _watchers) watcher->OnLayerChanged();
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    Object* self = this;
    _world.Objects().UpdateActivity({&self, 1});
}

void Object::Destroy() {
    // Repeated calls queue the object once.
    if (_fate != Fate::Alive) return;
    _fate = Fate::Queued;
    _world.Objects()._queuedObjects.push_back(this);
}

void Object::DestroyAfter(float gameSeconds) {
    _world.Tasks().CallAfter(this, gameSeconds, [this] { Destroy(); });
}

void Object::DestroyNow() {
    Object* self = this;
    _world.Objects().DestroyNow({&self, 1});
}

void Object::KeepAcrossScenes() {
    // Made a root first, since DestroyRoots reads the flag of roots alone.
    SetParent(nullptr);
    _persistent = true;
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = _world.Objects().SiblingsOf(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = _world.Objects().SiblingsOf(*this);
    // A template root is not found: it has no parent, but is not in `_roots` either.
    if (std::erase(siblings, this) == 0) return;
    // The index counts among the others: with A, B and C, moving A to 5 leaves two, clamps to 2
    // and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++_world.Objects()._version;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Takes one step of the path and lets the object it finds go on with the rest. From Arm,
// "../Leg/Foot" goes to the parent, its child Leg, then Foot. Of children with the same name the
// first is taken, and a step that leads nowhere gives null.
Object* Object::FindChild(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = nullptr;
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        next = _parent;
    } else {
        const auto named =
            std::find_if(_children.begin(), _children.end(), [&](const Object* child) { return child->_name == step; });
        if (named != _children.end()) next = *named;
    }
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

// Runs none of the component's life callbacks, so its fields can be set before WakeAttached.
Component& Object::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.create());
    component._object = this;
    component._type = &type;
    ++_componentsVersion;
    return component;
}

void Object::WakeAttached(Component& component) {
    _world.Objects().Reconcile(component);
}

void Object::ThrowNoComponent(std::string_view typeName) const {
    throw std::logic_error(Path() + " has no " + std::string(ShortName(typeName)));
}

}  // namespace tumbleyard
