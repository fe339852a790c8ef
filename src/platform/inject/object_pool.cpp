/*
 * Keeps hidden copies of a template ready and hands them out on request. Initialize makes the
 * group and fills the idle list through Grow, Get takes from that list, and Release puts objects
 * back in it. An object that is out is not tracked, so it returns only through Release.
 */
#include "platform/inject/object_pool.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/inject/container.h"
#include "platform/scene/hierarchy.h"

namespace tumbleyard {

void ObjectPool::Describe(Fields& fields) {
    fields.Required("template", _template);
    fields.Optional("size", _size);
    fields.Check("size", _size >= 0, "must not be negative");
}

void ObjectPool::Initialize(Container& container) {
    _container = container;
    _group = container.GetWorld().Create(_template.Root().Name() + "Pool");
    _idle.clear();
    for (int i = 0; i < _size; ++i) _idle.push_back(Grow());
}

// Hidden before it can wake, so that nothing plays or collides at the origin.
Object& ObjectPool::Grow() {
    Hierarchy& objects = _container->GetWorld().Objects();
    Object& object = objects.CopyAsleep(_template.Root(), {.parent = _group});
    object.SetActive(false);
    _container->InjectTree(object);
    objects.Wake(object);
    return object;
}

Object& ObjectPool::Get(Vec2 position, float rotation) {
    if (!_container) throw std::logic_error("The pool " + AssetId() + " has not been initialised for this scene");
    // Idle objects can be destroyed while they wait; left in the list, one could be handed out or
    // keep the pool from growing.
    std::erase_if(_idle, [](const Object* idle) { return !idle || idle->IsDoomed(); });
    if (_idle.empty()) _idle.push_back(Grow());
    Object& object = *_idle.back();
    _idle.pop_back();
    object.SetPose(position, rotation);
    object.SetActive(true);
    return object;
}

void ObjectPool::Release(Object& object) {
    // A second entry for the same object would let two callers of Get share it.
    if (std::find(_idle.begin(), _idle.end(), &object) != _idle.end()) return;
    _idle.push_back(object);
    object.SetActive(false);
    object.SetParent(_group);
}

}  // namespace tumbleyard
