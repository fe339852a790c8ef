/*
 * Keeps the unlock state of catalogue entries as a list of records keyed by id. Start loads the
 * saved records, adds those that the authored lists call for and then announces that it is ready.
 * Later unlocks change the records in memory, and a SaveSignal hands the list to the data loader.
 */
#include "sandbox/shell/unlocks/object_access.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void LockedObjectConfig::Describe(Fields& fields) {
    fields.Required("data", Data);
    fields.Required("conditionParam", ConditionParam);
    fields.Required("conditionValue", ConditionValue);
}

void ObjectAccessData::Describe(Fields& fields) {
    fields.Optional("unlockedObjects", UnlockedObjects);
    fields.Optional("lockedObjects", LockedObjects);
}

void ObjectAccess::Describe(Fields& fields) {
    fields.Required("objectAccessData", _objectAccessData);
}

void ObjectAccess::Construct(DataLoader& dataLoader, SignalBus& signalBus) {
    _dataLoader = &dataLoader;
    _signalBus = &signalBus;
}

void ObjectAccess::Start() {
    _signalBus->Subscribe<SaveSignal>(this, &ObjectAccess::Save);
    _objectDatas = _dataLoader->GetSnapshot().ObjectData.Data;
    // Saved records are loaded first and win, because EnsureRecord adds only what is missing: an
    // entry authored as locked but saved as unlocked stays unlocked. Locked entries go before
    // unlocked ones, so an entry in both lists starts locked.
    for (const LockedObjectConfig& config : _objectAccessData->LockedObjects) EnsureRecord(*config.Data, false);
    for (const BaseData* data : _objectAccessData->UnlockedObjects) EnsureRecord(*data, true);
    // Set before the event, so that listeners already find Initialized true.
    _initialized = true;
    OnInitialized.Raise();
}

// An id without a record counts as locked, and so does every id before Start has filled the list.
bool ObjectAccess::IsUnlocked(const std::string& id) const {
    return std::any_of(_objectDatas.begin(), _objectDatas.end(),
                       [&](const ObjectData& record) { return record.ID == id && record.Unlocked; });
}

void ObjectAccess::UnlockObject(const BaseData& data) {
    if (ObjectData* record = FindRecord(data)) record->Unlocked = true;
}

// Matches by the address of the entry, whereas records are matched by id. Null means that the
// entry is not in the authored locked list, whatever its record says.
const LockedObjectConfig* ObjectAccess::GetLockedConfig(const BaseData& data) const {
    for (const LockedObjectConfig& config : _objectAccessData->LockedObjects)
        if (config.Data == &data) return &config;
    return nullptr;
}

// Only level conditions count, and only an exact match: an entry for level 5 is returned for 5 but
// not for 6, and a price of 5 is passed over.
std::vector<const BaseData*> ObjectAccess::GetObjectForLevel(int level) const {
    std::vector<const BaseData*> entries;
    for (const LockedObjectConfig& config : _objectAccessData->LockedObjects)
        if (config.ConditionParam == ParamType::Level && config.ConditionValue == level) entries.push_back(config.Data);
    return entries;
}

// The pointer leads into the vector, so it must not be kept across EnsureRecord, whose push_back
// may move the records.
ObjectData* ObjectAccess::FindRecord(const BaseData& data) {
    for (ObjectData& record : _objectDatas)
        if (record.ID == data.Id) return &record;
    return nullptr;
}

void ObjectAccess::EnsureRecord(const BaseData& data, bool unlocked) {
    if (!FindRecord(data)) _objectDatas.push_back({.ID = data.Id, .Unlocked = unlocked});
}

void ObjectAccess::Save() {
    _dataLoader->SaveObjectsData(_objectDatas);
}

}  // namespace tumbleyard::Sandbox
