#pragma once

namespace tumbleyard {
class Collider;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DestructableData;

// Something that can be hit.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    virtual const DestructableData* GetDestructableData() const = 0;
    // Without `force`, a body part waits until the stamp of the same hit has cut its sprite.
    virtual void ApplyDamage(int /*value*/, const Object& /*from*/, bool /*force*/) {}
    // A body part tears its joint at once.
    virtual void CriticalDamage() {}
};

// On the collider's object, or else, for a solid one, on its body's. None when there is nothing to hit.
IDamagable* FindDamagable(const Collider& collider);

}  // namespace tumbleyard::Sandbox
