#pragma once

#include <deque>
#include <unordered_map>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

enum class ObjectsType { Blood, Particle, Environment, Character, Weapon, Vehicle };

// The registry of what has been spawned. A category holds one more than its cap, and then drops its oldest.
//
// Fields: maxEnvironment, maxParticles.
class Pool : public Component {
public:
    void Describe(Fields& fields) override;

    void AddEnvironmentObjectInPool(Object& object);
    void AddParticleInPool(Object& object);

private:
    // The identity outlasts the object.
    struct Entry {
        int identity;
        Ref<Object> object;
    };
    using Queue = std::deque<Entry>;

    void Register(Object& object, ObjectsType type, Queue& queue, int cap);

    Queue _particleObjects;
    Queue _environmentObjects;
    std::unordered_map<int, ObjectsType> _allObjects;
    int _maxEnvironment = 60;
    int _maxParticles = 30;
};

}  // namespace tumbleyard::Sandbox
