/*
 * Keeps the catalogue in two forms: a list for each category, filled from the content, and one
 * joined list that Awake builds from them. The lookups by id search only their own category's
 * list, so they do not depend on Awake, while GetAllData returns an empty list until it has run.
 */
#include "sandbox/shell/spawning/library_game_objects.h"

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"

namespace tumbleyard::Sandbox {

namespace {

// Compares the ids exactly, from the front, so the first of two entries with the same id is the
// one returned.
template <class Data>
Data* FindById(const std::vector<Ref<Data>>& entries, const std::string& id) {
    for (Data* entry : entries)
        if (entry->Id == id) return entry;
    return nullptr;
}

}  // namespace

void LibraryGameObjects::Describe(Fields& fields) {
    fields.Optional("characterDatas", _characterDatas);
    fields.Optional("weaponDatas", _weaponDatas);
    fields.Optional("environmentDatas", _environmentDatas);
    fields.Optional("vehicleDatas", _vehicleDatas);
}

void LibraryGameObjects::Awake() {
    // The order of these four appends is the order in which GetAllData presents the categories.
    _datas.insert(_datas.end(), _characterDatas.begin(), _characterDatas.end());
    _datas.insert(_datas.end(), _weaponDatas.begin(), _weaponDatas.end());
    _datas.insert(_datas.end(), _environmentDatas.begin(), _environmentDatas.end());
    _datas.insert(_datas.end(), _vehicleDatas.begin(), _vehicleDatas.end());
    // A missing prefab is only logged. The entry stays in the list, so those who read it still
    // meet it.
    for (const BaseData* entry : _datas)
        if (!entry->Prefab) Log::Error(entry->AssetId() + ": This object has no prefab !");
}

const EnvironmentData* LibraryGameObjects::GetEnvironmentDataById(const std::string& id) const {
    return FindById(_environmentDatas, id);
}

const CharacterData* LibraryGameObjects::GetCharacterDataById(const std::string& id) const {
    return FindById(_characterDatas, id);
}

const PickableWeaponData* LibraryGameObjects::GetWeaponDataById(const std::string& id) const {
    return FindById(_weaponDatas, id);
}

const VehicleData* LibraryGameObjects::GetVehicleDataById(const std::string& id) const {
    return FindById(_vehicleDatas, id);
}

}  // namespace tumbleyard::Sandbox
