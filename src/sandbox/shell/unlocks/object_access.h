#pragma once

#include <string>
#include <vector>

#include "platform/content/data_asset.h"
#include "platform/scene/component.h"
#include "sandbox/shell/progress/snapshot.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseData;
class DataLoader;

// What it takes to unlock an entry. Fields: data, conditionParam (Level, SoftValue or HardValue), conditionValue.
struct LockedObjectConfig {
    void Describe(Fields& fields);

    Ref<const BaseData> Data;
    ParamType ConditionParam = ParamType::Level;
    // The level, or the price.
    int ConditionValue = 0;
};

// Which entries of the catalogue a new player has. Fields: unlockedObjects, lockedObjects.
class ObjectAccessData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<const BaseData>> UnlockedObjects;
    std::vector<LockedObjectConfig> LockedObjects;
};

// Keeps a saved unlock record for each entry of the catalogue. Fields: objectAccessData.
class ObjectAccess : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(DataLoader& dataLoader, SignalBus& signalBus);
    void Start() override;

    bool Initialized() const { return _initialized; }
    bool IsUnlocked(const std::string& id) const;
    // Does nothing for an entry without a record.
    void UnlockObject(const BaseData& data);
    const LockedObjectConfig* GetLockedConfig(const BaseData& data) const;
    // The entries that reaching exactly this level unlocks.
    std::vector<const BaseData*> GetObjectForLevel(int level) const;

    // Raised once, when the records are ready.
    Event<> OnInitialized;

private:
    ObjectData* FindRecord(const BaseData& data);
    void EnsureRecord(const BaseData& data, bool unlocked);
    void Save();

    Ref<ObjectAccessData> _objectAccessData;
    std::vector<ObjectData> _objectDatas;
    bool _initialized = false;
    DataLoader* _dataLoader = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace tumbleyard::Sandbox
