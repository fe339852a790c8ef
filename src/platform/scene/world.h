#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/random.h"
#include "platform/content/template.h"
#include "platform/scene/clock.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tumbleyard {

class Hierarchy;
class Scheduler;
class UpdateLists;

// The moments of a frame at which systems and plain services do their work, in order.
enum class Phase {
    Loading,
    Input,
    Pointer,
    // These two run for every fixed step: after the components' FixedUpdate, and before waits for a step end.
    FixedUpdate,
    Solver,
    // After the components' Update, before routines and timed calls.
    Update,
    Tweens,
    Animation,
    // After the components' LateUpdate.
    LateUpdate,
    // From BeginDraw to EndDraw bodies stand where they are drawn, between two steps.
    BeginDraw,
    Ik,
    Cameras,
    Layout,
    Draw,
    EndDraw,
    // Before waits for the end of the frame, and destruction.
    EndOfFrame,
};

// Where a new copy goes. Without a position or rotation (both in the world) it keeps the original's local ones.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec2> position;
    std::optional<float> rotation;
};

// One running game: its objects, its time, its random numbers and the systems that serve them.
class World {
public:
    explicit World(uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void RunFrame(double realSeconds);
    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

    Clock& Time() { return _clock; }
    RandomSource& Rng() { return _random; }
    LayerNames& Layers() { return _layers; }
    Scheduler& Tasks() { return *_scheduler; }
    Hierarchy& Objects() { return *_hierarchy; }
    UpdateLists& Updates() { return *_updates; }

    // A new, empty, active object.
    Object& Create(std::string name, Object* parent = nullptr);
    // A plain copy of a template or a live tree. To have it injected, ask a Container instead.
    Object& Instantiate(const Object& original, const Placement& placement = {});
    template <class T>
    T& Instantiate(const Template<T>& original, const Placement& placement = {}) {
        return Template<T>::PartOf(Instantiate(original.Root(), placement));
    }

    const std::vector<Object*>& Roots() const;
    // These search all active objects, so they are not for every frame.
    template <class T>
    T* FindFirst() const {
        for (const Object* root : Roots())
            if (T* found = root->IsActiveSelf() ? root->FindInChildren<T>() : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const Object* root : Roots())
            if (root->IsActiveSelf())
                for (T* found : root->FindAllInChildren<T>()) all.push_back(found);
        return all;
    }

    // Systems are found by type, also by injection. They outlive every object and end in the reverse order of adding.
    template <class System, class... Args>
    System& Add(Args&&... args) {
        return Adopt<System>(std::make_shared<System>(std::forward<Args>(args)...));
    }
    // The same for a system that is known by an interface.
    template <class System>
    System& Adopt(std::shared_ptr<System> system) {
        _systems.push_back({KeyOf<System>(), system});
        return *system;
    }
    template <class System>
    System& Get() const {
        void* found = FindSystem(KeyOf<System>());
        if (!found) ThrowNoSystem(KeyOf<System>());
        return *static_cast<System*>(found);
    }
    void* FindSystem(TypeKey type) const;

private:
    struct SystemEntry {
        TypeKey type;
        std::shared_ptr<void> system;
    };

    [[noreturn]] static void ThrowNoSystem(TypeKey type);
    void Run(Phase phase) { On(phase).RaiseGuarded(); }
    void RunFixedSteps();

    Clock _clock;
    RandomSource _random;
    LayerNames _layers;
    std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<SystemEntry> _systems;
    std::unique_ptr<UpdateLists> _updates;
    std::unique_ptr<Hierarchy> _hierarchy;
    std::unique_ptr<Scheduler> _scheduler;
};

}  // namespace tumbleyard
