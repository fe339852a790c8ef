#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component_type.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

class World;

// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search below an object looks at inactive objects too.
enum class Among { Active, All };

// A node of the scene: a named place in the plane that carries components and children. The World makes and owns it.
//
// It keeps three coordinates and three angles but composes in the plane: a half turn about x or y is a mirror, and so
// is a negative scale.
class Object final : public Tracked {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& GetWorld() const { return _world; }
    // Never given twice in a run.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by '/'.
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Activity and end

    void SetActive(bool active);
    // The object's own flag.
    bool IsActiveSelf() const { return _activeSelf; }
    // True when the object and all its ancestors are active.
    bool IsActive() const { return _active; }
    // Destroys the object and its descendants at the end of this frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    // Safe from anywhere, also from the object's own callbacks: the memory stays until the end of the frame.
    void DestroyNow();
    // True from the call of Destroy on this object on.
    bool IsDoomed() const { return _fate != Fate::Alive; }
    // Makes the object a root that scene loads leave alone.
    void KeepAcrossScenes();

    // Hierarchy

    Object* Parent() const { return _parent; }
    Object& Root();
    // Copy the list before a loop that reparents or adds children.
    const std::vector<Object*>& Children() const { return _children; }
    // Null makes it a root. Throws when the parent is the object itself or below it.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);
    // True for the ancestor itself too.
    bool IsWithin(const Object& ancestor) const;
    // Follows a path such as "Body/Head" or "../Label".
    Object* FindChild(std::string_view path);

    // Place, relative to the parent

    Vec2 LocalPosition() const { return {_position.x, _position.y}; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _angles.z; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalPose(Vec2 position, float degrees);
    Vec3 LocalPosition3() const { return _position; }
    void SetLocalPosition3(Vec3 position);
    Vec3 LocalAngles() const { return _angles; }
    void SetLocalAngles(Vec3 degrees);

    // Place in the world

    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 position);
    // The sum of the turns down the hierarchy, not wrapped to one turn. Below a mirror they count backwards.
    float Rotation() const { return Placed().rotation; }
    void SetRotation(float degrees);
    void SetPose(Vec2 position, float degrees);
    // The product of the scales down the hierarchy; a mirror makes one of the two negative.
    Vec2 WorldScale() const { return Placed().scale; }
    bool IsMirrored() const { return WorldScale().x * WorldScale().y < 0; }
    Vec3 Position3() const;
    void SetPosition3(Vec3 position);
    // Where the object's own axes point, mirrors included. DirectionOf(Rotation()) leaves mirrors out.
    Vec2 Right() const { return Normalized(WorldMatrix().x); }
    Vec2 Up() const { return Normalized(WorldMatrix().y); }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }
    const Affine& WorldMatrix() const { return Placed().matrix; }

    // Components. T is a component class or an interface; the first match in the order of adding counts.

    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* match = Cast<T>(component)) return match;
        return nullptr;
    }
    // Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowNoComponent(kTypeName<T>);
        return *found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // These look at the object itself first, then depth first below it, or up to the root.
    template <class T>
    T* FindInChildren(Among among = Among::Active) const {
        if (T* own = Find<T>()) return own;
        for (const Object* child : _children)
            if (T* found = child->IsAmong(among) ? child->FindInChildren<T>(among) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Among among = Among::Active) const {
        std::vector<T*> found;
        CollectBelow(found, among);
        return found;
    }
    template <class T>
    T* FindInParents() const {
        for (const Object* object = this; object; object = object->_parent)
            if (T* found = object->Find<T>()) return found;
        return nullptr;
    }

    // The new component is not injected. On an active object it wakes at once, after `setUp` has run on it.
    template <class T, class SetUp = void (*)(T&)>
    T& Add(SetUp setUp = [](T&) {}) {
        T& added = static_cast<T&>(Attach(ComponentTypeOf<T>()));
        setUp(added);
        WakeAttached(added);
        return added;
    }
    // Adds a component without waking it, for code that builds a tree which is still asleep.
    Component& Attach(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Changes whenever a component is added or removed, so that look-ups can be cached.
    uint32_t ComponentsVersion() const { return _componentsVersion; }

private:
    friend class Component;
    friend class Hierarchy;

    enum class Fate : uint8_t { Alive, Queued, Leaving, Ending, Gone };
    struct WorldPlace {
        Affine matrix;
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    Object(World& world, int id, std::string name);

    template <class T, class Owned>
    static T* Cast(const Owned& component) {
        return dynamic_cast<T*>(component.get());
    }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components)
            if (T* match = Cast<T>(component)) found.push_back(match);
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Among among) const {
        Collect(found);
        for (const Object* child : _children)
            if (child->IsAmong(among)) child->CollectBelow(found, among);
    }
    bool IsAmong(Among among) const { return among == Among::All || _activeSelf; }
    [[noreturn]] void ThrowNoComponent(std::string_view typeName) const;
    void WakeAttached(Component& component);

    const WorldPlace& Placed() const {
        if (_stale) Recompute();
        return _placed;
    }
    void Recompute() const;
    void MarkStale();
    Vec2 LocalPointFor(Vec2 worldPoint) const;
    float LocalRotationFor(float worldDegrees) const;
    void TellReparented();

    mutable WorldPlace _placed;
    mutable bool _stale = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _asleep = true;
    bool _persistent = false;
    Fate _fate = Fate::Alive;
    Vec3 _position;
    Vec3 _angles;
    Vec2 _scale{1, 1};
    // The direction of the turn about z, and what the turns about y and x leave of the two axes.
    Vec2 _turn{1, 0};
    Vec2 _tilt{1, 1};
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<Component*> _watchers;
    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _componentsVersion = 0;
    int _layer = 0;
    int _id;
    size_t _slot = 0;
    World& _world;
    std::string _name;
    std::string _tag;
};

}  // namespace tumbleyard
