#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/world.h"

namespace tumbleyard {

class CopyMap;

// Owns a world's objects and takes them through their life. Game code goes through Object and World instead.
class Hierarchy {
public:
    explicit Hierarchy(World& world);
    ~Hierarchy();

    const std::vector<Object*>& Roots() const { return _roots; }
    // Objects in the scene, inactive ones too.
    size_t Count() const;
    // Changes whenever an object is added, removed, reparented or reordered.
    uint64_t Version() const { return _version; }

    // Making a tree in steps: a new object or copy is asleep, and so inactive, until it is woken.
    Object& CreateAsleep(std::string name, Object* parent);
    Object& CopyAsleep(const Object& original, const Placement& placement);
    // Copies the holder's children as roots.
    std::vector<Object*> CopyChildrenAsleep(const Object& holder);
    void Wake(Object& object);
    void Wake(std::span<Object* const> objects);

    // The root of a tree outside the scene that never wakes and is only copied.
    Object& CreateTemplateRoot(std::string name);
    // Destroys all roots that are not kept across scenes. Only between callbacks, as it frees memory.
    void DestroyScene();

private:
    friend class Component;
    friend class Object;
    friend class World;

    Object& Make(std::string name, Object* parent, std::vector<Object*>& rootList);
    Object& CopyShape(const Object& original, Object* parent, CopyMap& copies);
    std::vector<Object*>& SiblingsOf(const Object& object);
    void Move(Object& object, Object* parent);

    void UpdateActivity(std::span<Object* const> objects);
    void SpreadActivity(Object& object);
    void Reconcile(Component& component);

    void DestroyNow(std::span<Object* const> objects);
    void RemoveNow(Component& component);
    bool CollectEnding(Object& object);
    void End(Component& component);
    void Bury(Object& object);
    void DestroyRoots(bool persistentToo);
    void DestroyQueued();
    void FreeBuried();
    void FreeTemplates();

    World& _world;
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Object*> _roots;
    std::vector<Object*> _templateRoots;
    // A stack of components waiting for their callbacks; nested sweeps push above the outer ones.
    std::vector<Component*> _sweep;
    std::vector<Ref<Object>> _queuedObjects;
    std::vector<Ref<Component>> _queuedComponents;
    std::vector<std::unique_ptr<Object>> _buriedObjects;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    uint64_t _version = 0;
    int _lastId = 0;
};

}  // namespace tumbleyard
