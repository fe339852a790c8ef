#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class PickableWeapon;

enum class ObjectsType { Blood, Particle, Environment, Character, Weapon, Vehicle };

// The registry of what has been spawned. A category holds one more than its cap. Past that, a new unit or weapon stays
// unregistered, and anything else pushes out and destroys the oldest of its kind. A unit leaves as its object goes, so
// a dead body counts only while it lies in the yard.
//
// Fields: maxWeapons, maxEnvironment, maxVehicle, maxCharacters, maxBloodObjects, maxParticles.
class Pool : public Component {
public:
    void Describe(Fields& fields) override;

    void AddBloodInPool(Object& object) { AddEvicting(object, ObjectsType::Blood); }
    void AddParticleInPool(Object& object) { AddEvicting(object, ObjectsType::Particle); }
    void AddEnvironmentObjectInPool(Object& object) { AddEvicting(object, ObjectsType::Environment); }
    void AddVehicleObjectInPool(Object& object) { AddEvicting(object, ObjectsType::Vehicle); }
    void AddItemInPool(BaseCharacter& character);
    void AddItemInPool(PickableWeapon& weapon);
    // Apart from units, what has been destroyed by other means counts until it is cleared or pushed out.
    int CountOf(ObjectsType type) const;

    // Destroys the object, registered or not.
    void RemoveObject(Object& object, bool removeFromQueue);
    void DeleteObject(Object& object) { RemoveObject(object, true); }
    void RemoveFromQueue(ObjectsType type, int identity);

    void ClearUnits();
    void ClearWeapons() { Clear(ObjectsType::Weapon); }
    void ClearEnvironment() { Clear(ObjectsType::Environment); }
    void ClearVehicleObjects() { Clear(ObjectsType::Vehicle); }
    void ClearWeaponsByType(ChooseType kind);
    void ClearAllFromChoose(ChooseType type);
    void ClearAll();

    Event<> OnChangeUnits;

private:
    // The identity, and a weapon's kind, outlast the object.
    struct Entry {
        int identity;
        Ref<Object> object;
        ChooseType kind;
    };
    struct Category {
        bool IsFull() const { return std::ssize(oldestFirst) > cap; }

        std::deque<Entry> oldestFirst;
        int cap = 30;
    };

    Category& CategoryOf(ObjectsType type) { return _categories[static_cast<size_t>(type)]; }
    void Add(Object& object, ObjectsType type, ChooseType kind = {});
    void ForgetUnit(const BaseCharacter& unit);
    void AddEvicting(Object& object, ObjectsType type);
    void Discard(const Entry& entry);
    void Clear(ObjectsType type);

    std::array<Category, static_cast<size_t>(ObjectsType::Vehicle) + 1> _categories;
    std::unordered_map<int, ObjectsType> _allObjects;
};

}  // namespace tumbleyard::Sandbox
