#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class BaseData;
class CharacterData;
class EnvironmentData;
class PickableWeaponData;
class VehicleData;

// The catalogue of what the player can create. Fields: characterDatas, weaponDatas, environmentDatas, vehicleDatas.
class LibraryGameObjects : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    // Units, weapons, props, vehicles.
    const std::vector<const BaseData*>& GetAllData() const { return _datas; }
    // None for an id that the category does not have.
    const EnvironmentData* GetEnvironmentDataById(const std::string& id) const;
    const CharacterData* GetCharacterDataById(const std::string& id) const;
    const PickableWeaponData* GetWeaponDataById(const std::string& id) const;
    const VehicleData* GetVehicleDataById(const std::string& id) const;

private:
    std::vector<Ref<const CharacterData>> _characterDatas;
    std::vector<Ref<const PickableWeaponData>> _weaponDatas;
    std::vector<Ref<const EnvironmentData>> _environmentDatas;
    std::vector<Ref<const VehicleData>> _vehicleDatas;
    std::vector<const BaseData*> _datas;
};

}  // namespace tumbleyard::Sandbox
