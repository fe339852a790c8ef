#pragma once

#include <limits>
#include <string>

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CameraConverter;
class LibraryGameObjects;
class Pool;
class PoolHub;

// Creates things in the scene, files them under their containers and registers them.
//
// Fields: charactersParent, weaponsParent, particlesParent, bloodsParent, environmentsParent, vehicleParent.
class SpawnObjects : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter, LibraryGameObjects& libraryGameObjects, Pool& pool,
                   PoolHub& poolHub);

    // At the pointer. None for an unknown entry, or a unit beyond the limit.
    Object* CreatingGameObjectFromLibrary(ChooseType type, const std::string& id);
    Object& CreateObject(const Template<>& original);
    Object& CreateBlood(ObjectPool& pool, Vec2 point, float rotation = 0);
    // The template needs a ParticleSystem, which is started.
    Object& CreateParticle(const Template<>& original, Vec2 point, Object* parent = nullptr);

    // A dead unit counts until its body has vanished.
    int UnitsCount() const;
    int MaxUnits() const { return _unitsLimit; }
    double LastCreateObjectTime() const { return _lastCreateObjectTime; }

    Ref<Object> CharactersParent;
    Ref<Object> WeaponsParent;
    Ref<Object> ParticlesParent;
    Ref<Object> BloodsParent;
    Ref<Object> EnvironmentsParent;
    Ref<Object> VehicleParent;

private:
    static constexpr int _unitsLimit = 15;

    Object* CreateUnit(const std::string& id);
    Object* CreateWeapon(const std::string& id);
    Object* CreateEnvironment(const std::string& id);
    Object* CreateVehicle(const std::string& id);

    double _lastCreateObjectTime = -std::numeric_limits<double>::infinity();
    Ref<CameraConverter> _cameraConverter;
    Ref<LibraryGameObjects> _libraryGameObjects;
    Ref<Pool> _pool;
    Ref<PoolHub> _poolHub;
};

}  // namespace tumbleyard::Sandbox
