#pragma once

#include <array>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class BaseData;
class CameraConverter;
class IDragService;
class PickableWeapon;
class SpawnObjects;

// Holds the entry chosen in the library, and creates it where the background is tapped. A weapon created on a playable
// character goes into its hands.
//
// Fields: spawnObjects, spawnEffect (a particle effect that greets each new object).
class Hand : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter, IDragService& dragService);
    void Update() override;

    void AddDate(ChooseType type, const BaseData& data);
    void RemoveLastDate();
    bool HaveData() const { return _currentData != nullptr; }

    Event<> OnSpawnObject;

private:
    void SpawnAt(Vec2 pointer, Vec2 worldPoint);
    Routine HandOver(Ref<BaseCharacter> character, Ref<PickableWeapon> weapon);

    Ref<SpawnObjects> _spawnObjects;
    Template<> _spawnEffect;
    const BaseData* _currentData = nullptr;
    ChooseType _currentType = ChooseType::Unit;
    std::array<Hit, 5> _hits;
    Ref<CameraConverter> _cameraConverter;
    Ref<IDragService> _dragService;
};

}  // namespace tumbleyard::Sandbox
