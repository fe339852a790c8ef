#pragma once

#include <array>
#include <functional>

#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace tumbleyard {

class Fields;

// A piece of behaviour or data on an Object.
//
// Its life: fields set, placed and parented, injected (see Injectable), Awake when its object is first active,
// OnEnable, Start before its first update, OnDisable, OnDestroy.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lists the fields that content sets and that a copy takes over. A derived class calls its base's first.
    virtual void Describe(Fields&) {}

    // Runs once, even when the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    // Runs only after an Awake. References to everything that goes in the same sweep still work here.
    virtual void OnDestroy() {}

    Object& GetObject() const { return *_object; }
    World& GetWorld() const { return _object->GetWorld(); }
    const ComponentType& GetType() const { return *_type; }
    std::string Whereabouts() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    // Takes the component off its object at the end of this frame, or at once.
    void Remove();
    void RemoveNow();

    // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and does not start
    // on an inactive object; disabling the component does not end it.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Reset(); }
    // Timed calls count game time and survive deactivation.
    TaskHandle CallAfter(float seconds, std::function<void()> action);
    TaskHandle CallEvery(float firstAfter, float period, std::function<void()> action);
    void CancelCalls() { _timedCalls.Reset(); }

    // One of the platform's systems, such as Physics.
    template <class System>
    System& Use() const {
        return GetWorld().Get<System>();
    }
    Clock& Time() const { return GetWorld().Time(); }
    RandomSource& Rng() const { return GetWorld().Rng(); }

protected:
    // For platform components that mirror their object elsewhere: while on, the three calls below are made.
    void WatchObject(bool watch);

private:
    friend class Hierarchy;
    friend class Object;
    friend class UpdateLists;

    // These defaults take the component off the callback's list, which is why nothing else may call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    // Within one activation the components that say yes wake first, so that game code finds bodies and the like ready.
    virtual bool WakesEarly() const { return false; }
    // The place in the world has gone out of date; not called again before it is read. Only take a note here.
    virtual void OnMoved() {}
    // The object or one of its ancestors has another parent. Only take a note here.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    static constexpr int kUnlisted = -1;
    static constexpr int kNeverListed = -2;

    Object* _object = nullptr;
    const ComponentType* _type = nullptr;
    Scope _routines;
    Scope _timedCalls;
    std::array<int, 3> _listSlots{kUnlisted, kUnlisted, kUnlisted};
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;
    bool _started = false;
    bool _ended = false;
};

}  // namespace tumbleyard
