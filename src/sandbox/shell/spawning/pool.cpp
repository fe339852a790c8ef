/*
 * Records spawned objects in two places that have to agree: _allObjects maps an identity to its
 * category, and each category's queue holds its entries from oldest to newest. Add writes both,
 * and Discard drops the map entry and destroys the object, leaving the queue to its caller. Units
 * also report their own disappearance through OnVanish, which leads to ForgetUnit. OnChangeUnits
 * tells listeners that the set of units may have changed.
 */
#include "sandbox/shell/spawning/pool.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void Pool::Describe(Fields& fields) {
    const auto describeCap = [&](std::string_view key, ObjectsType type) {
        fields.Optional(key, CategoryOf(type).cap);
        // A cap of -1 would make an empty queue count as full, and AddEvicting would then take the
        // front of an empty queue. A cap of 0 is valid and leaves room for one object.
        fields.Check(key, CategoryOf(type).cap >= 0, "must not be negative");
    };
    describeCap("maxWeapons", ObjectsType::Weapon);
    describeCap("maxEnvironment", ObjectsType::Environment);
    describeCap("maxVehicle", ObjectsType::Vehicle);
    describeCap("maxCharacters", ObjectsType::Character);
    describeCap("maxBloodObjects", ObjectsType::Blood);
    describeCap("maxParticles", ObjectsType::Particle);
}

void Pool::AddItemInPool(BaseCharacter& character) {
    // With the default cap of 30, a 31st unit still gets in because 30 is not above 30; the 32nd
    // is turned away, with no handler added and no event raised.
    if (CategoryOf(ObjectsType::Character).IsFull()) return;
    Add(character.GetObject(), ObjectsType::Character);
    character.OnVanish.Add(this, &Pool::ForgetUnit);
    OnChangeUnits.Raise();
}

void Pool::AddItemInPool(PickableWeapon& weapon) {
    // The kind is copied into the entry, so ClearWeaponsByType can sort weapons without touching
    // the objects.
    if (!CategoryOf(ObjectsType::Weapon).IsFull()) Add(weapon.GetObject(), ObjectsType::Weapon, weapon.Data->Type);
}

int Pool::CountOf(ObjectsType type) const {
    return static_cast<int>(_categories[static_cast<size_t>(type)].oldestFirst.size());
}

void Pool::RemoveObject(Object& object, bool removeFromQueue) {
    // The identity leaves the map in either case, and the extracted node still tells which queue
    // to search. With removeFromQueue false, the queue entry is left in place and goes on
    // counting.
    if (const auto registered = _allObjects.extract(object.Id()); registered && removeFromQueue)
        RemoveFromQueue(registered.mapped(), object.Id());
    object.Destroy();
}

void Pool::RemoveFromQueue(ObjectsType type, int identity) {
    std::erase_if(CategoryOf(type).oldestFirst, [identity](const Entry& entry) { return entry.identity == identity; });
}

void Pool::ClearUnits() {
    Clear(ObjectsType::Character);
    OnChangeUnits.Raise();
}

void Pool::ClearWeaponsByType(ChooseType kind) {
    const auto isOfKind = [kind](const Entry& entry) { return entry.kind == kind; };
    std::deque<Entry>& weapons = CategoryOf(ObjectsType::Weapon).oldestFirst;
    // Discarding and erasing are separate passes, since erasing from the deque inside this loop
    // would invalidate its iterators.
    for (const Entry& weapon : weapons)
        if (isOfKind(weapon)) Discard(weapon);
    std::erase_if(weapons, isOfKind);
}

void Pool::ClearAllFromChoose(ChooseType type) {
    switch (type) {
        case ChooseType::Unit: return ClearUnits();
        // Ranged and melee weapons share one queue, so they are told apart by kind rather than
        // cleared as a category.
        case ChooseType::Range:
        case ChooseType::Melee: return ClearWeaponsByType(type);
        case ChooseType::Environment: return ClearEnvironment();
        case ChooseType::Vehicles: return ClearVehicleObjects();
    }
}

void Pool::ClearAll() {
    // Goes through ClearUnits rather than Clear, so that OnChangeUnits is raised.
    ClearUnits();
    ClearWeapons();
    ClearEnvironment();
    ClearVehicleObjects();
    Clear(ObjectsType::Blood);
    Clear(ObjectsType::Particle);
}

void Pool::Add(Object& object, ObjectsType type, ChooseType kind) {
    // An identity that is already in the map is not queued again, even under another category.
    if (_allObjects.emplace(object.Id(), type).second)
        CategoryOf(type).oldestFirst.push_back({object.Id(), object, kind});
}

void Pool::ForgetUnit(const BaseCharacter& unit) {
    // A scene that is being unloaded takes its registry along.
    if (GetObject().IsDoomed()) return;
    const int identity = unit.GetObject().Id();
    const int before = CountOf(ObjectsType::Character);
    RemoveFromQueue(ObjectsType::Character, identity);
    // An unchanged count means that the unit had no entry in the queue, so there is no change to
    // announce.
    if (CountOf(ObjectsType::Character) == before) return;
    _allObjects.erase(identity);
    OnChangeUnits.Raise();
}

void Pool::AddEvicting(Object& object, ObjectsType type) {
    Category& category = CategoryOf(type);
    // An object that is already registered takes no new place, so nothing is pushed out for it.
    // For a new one at a cap of 30, the oldest of 31 entries goes first and the count returns to
    // 31.
    if (category.IsFull() && !_allObjects.contains(object.Id())) {
        Discard(category.oldestFirst.front());
        category.oldestFirst.pop_front();
    }
    Add(object, type);
}

void Pool::Discard(const Entry& entry) {
    _allObjects.erase(entry.identity);
    // The object may have been destroyed elsewhere already; its identity still has to leave the
    // map, hence the erase before this test.
    if (entry.object) entry.object->Destroy();
}

void Pool::Clear(ObjectsType type) {
    std::deque<Entry>& entries = CategoryOf(type).oldestFirst;
    for (const Entry& entry : entries) Discard(entry);
    entries.clear();
}

}  // namespace tumbleyard::Sandbox
