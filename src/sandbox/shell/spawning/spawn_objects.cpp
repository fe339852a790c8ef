/*
 * Turns a library choice or an effect request into an object in the scene. A library request goes
 * through the switch to a creator, which looks the entry up by id, instantiates its prefab under
 * the pointer, then sets its parent and registers it with the pool. Blood and particles bypass the
 * library and take their position from the caller. Construct must have supplied the collaborators
 * before any of this runs.
 */
#include "sandbox/shell/spawning/spawn_objects.h"

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/props/environment_object.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void SpawnObjects::Describe(Fields& fields) {
    fields.Required("charactersParent", CharactersParent);
    fields.Required("weaponsParent", WeaponsParent);
    fields.Required("particlesParent", ParticlesParent);
    fields.Required("bloodsParent", BloodsParent);
    fields.Required("environmentsParent", EnvironmentsParent);
    fields.Required("vehicleParent", VehicleParent);
}

void SpawnObjects::Construct(CameraConverter& cameraConverter, LibraryGameObjects& libraryGameObjects, Pool& pool,
                             PoolHub& poolHub) {
    _cameraConverter = cameraConverter;
    _libraryGameObjects = libraryGameObjects;
    _pool = pool;
    _poolHub = poolHub;
}

// Routes the request by kind; an id is looked up only among the entries of that kind. Null means
// that nothing was handed out, so callers must test the result.
Object* SpawnObjects::CreatingGameObjectFromLibrary(ChooseType type, const std::string& id) {
    switch (type) {
        case ChooseType::Unit: return CreateUnit(id);
        // Ranged and melee weapons share one lookup and one creation path.
        case ChooseType::Range:
        case ChooseType::Melee: return CreateWeapon(id);
        case ChooseType::Environment: return CreateEnvironment(id);
        case ChooseType::Vehicles: return CreateVehicle(id);
    }
    return nullptr;
}

// The position is read from the pointer at the moment of the call and converted from screen to
// world. Only this path stamps the creation time; blood and particles leave it alone, so effects
// do not pass for a newly placed object.
Object& SpawnObjects::CreateObject(const Template<>& original) {
    const Vec2 point = _cameraConverter->ScreenToWorldPoint(Use<Input>().PointerPosition());
    _lastCreateObjectTime = Time().Now();
    return DIContainerRef::GetContainer().Instantiate(original, {.position = point, .rotation = 0.f});
}

// Blood comes from the hub's pool instead of being instantiated here, and its parent is set on
// each spawn.
Object& SpawnObjects::CreateBlood(ObjectPool& pool, Vec2 point, float rotation) {
    Object& blood = _poolHub->Spawn(pool, point, rotation);
    blood.SetParent(BloodsParent);
    return blood;
}

Object& SpawnObjects::CreateParticle(const Template<>& original, Vec2 point, Object* parent) {
    Object& particle = DIContainerRef::GetContainer().Instantiate(original, {.position = point, .rotation = 0.f});
    // Without an explicit parent the effect is filed under the common particle container.
    particle.SetParent(parent ? parent : ParticlesParent.Get());
    particle.Get<ParticleSystem>().Play();
    _pool->AddParticleInPool(particle);
    return particle;
}

int SpawnObjects::UnitsCount() const {
    return _pool->CountOf(ObjectsType::Character);
}

Object* SpawnObjects::CreateUnit(const std::string& id) {
    const CharacterData* data = _libraryGameObjects->GetCharacterDataById(id);
    // Both tests come before CreateObject, so a refusal leaves nothing in the scene. With the
    // limit of 15, a count of 14 still admits one more unit and a count of 15 returns null.
    if (!data || UnitsCount() >= MaxUnits()) return nullptr;
    Object& unit = CreateObject(data->Prefab);
    auto* character = unit.Find<BaseCharacter>();
    if (!character) return nullptr;
    // The unit receives its data before the pool is told of it, so the pool never takes in a
    // character without data.
    character->SetData(*data);
    unit.SetParent(CharactersParent);
    _pool->AddItemInPool(*character);
    return &unit;
}

Object* SpawnObjects::CreateWeapon(const std::string& id) {
    const PickableWeaponData* data = _libraryGameObjects->GetWeaponDataById(id);
    // An unknown id skips the instantiation altogether.
    auto* weapon = data ? CreateObject(data->Prefab).Find<PickableWeapon>() : nullptr;
    if (!weapon) return nullptr;
    // Data has to be in place before Init, which then runs on a weapon that knows its entry.
    weapon->Data = data;
    weapon->Init();
    weapon->GetObject().SetParent(WeaponsParent);
    _pool->AddItemInPool(*weapon);
    return &weapon->GetObject();
}

Object* SpawnObjects::CreateEnvironment(const std::string& id) {
    const EnvironmentData* data = _libraryGameObjects->GetEnvironmentDataById(id);
    if (!data) return nullptr;
    Object& prop = CreateObject(data->Prefab);
    // The component may sit on a child of the prefab, but it is the root that gets the parent and
    // goes into the pool.
    if (auto* environmentObject = prop.FindInChildren<EnvironmentObject>()) {
        environmentObject->Data = data;
        prop.SetParent(EnvironmentsParent);
        _pool->AddEnvironmentObjectInPool(prop);
    }
    return &prop;
}

// Unlike the other creators, this one hands no data to the new object; the entry serves only to
// find the prefab.
Object* SpawnObjects::CreateVehicle(const std::string& id) {
    const VehicleData* data = _libraryGameObjects->GetVehicleDataById(id);
    if (!data) return nullptr;
    Object& vehicle = CreateObject(data->Prefab);
    vehicle.SetParent(VehicleParent);
    _pool->AddVehicleObjectInPool(vehicle);
    return &vehicle;
}

}  // namespace tumbleyard::Sandbox
