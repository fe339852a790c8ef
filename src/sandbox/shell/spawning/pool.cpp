#include "sandbox/shell/spawning/pool.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void Pool::Describe(Fields& fields) {
    fields.Optional("maxEnvironment", _maxEnvironment);
    fields.Check("maxEnvironment", _maxEnvironment >= 0, "must not be negative");
    fields.Optional("maxParticles", _maxParticles);
    fields.Check("maxParticles", _maxParticles >= 0, "must not be negative");
}

void Pool::AddEnvironmentObjectInPool(Object& object) {
    Register(object, ObjectsType::Environment, _environmentObjects, _maxEnvironment);
}

void Pool::AddParticleInPool(Object& object) {
    Register(object, ObjectsType::Particle, _particleObjects, _maxParticles);
}

void Pool::Register(Object& object, ObjectsType type, Queue& queue, int cap) {
    if (!_allObjects.emplace(object.Id(), type).second) return;
    if (std::ssize(queue) > cap) {
        const Entry oldest = queue.front();
        queue.pop_front();
        _allObjects.erase(oldest.identity);
        if (oldest.object) oldest.object->Destroy();
    }
    queue.push_back({object.Id(), object});
}

}  // namespace tumbleyard::Sandbox
