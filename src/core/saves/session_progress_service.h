#pragma once

#include "core/saves/records.h"

namespace tumbleyard::Core {

class SaveLoadService;

// The one way to read and change what is saved. Take a record, change the copy and hand it back: every setter writes
// its file before it returns.
class SessionProgressService {
public:
    explicit SessionProgressService(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    int CoinsCount() const;
    void SetCoinsCount(int count);

    Core::PlinkardData PlinkardData() const;
    void SetPlinkardData(const Core::PlinkardData& data);

    Core::HailburstData HailburstData() const;
    void SetHailburstData(const Core::HailburstData& data);

    Core::SandboxData SandboxData() const;
    void SetSandboxData(const Core::SandboxData& data);

    // The stored set itself: a change to it reaches the file with the next write.
    std::set<LinkLockType>& LinkLockSet();
    void SetLinkLockSet(const std::set<LinkLockType>& locks);

    bool IsSecretUnlocked() const;
    void SetIsSecretUnlocked(bool isUnlocked);

    SettingsData SettingsLocalData() const;
    void SetSettingsLocalData(const SettingsData& data);

    DateTime InstallDateTime() const;

private:
    template <class T>
    void Store(T GameData::*member, const T& value);

    SaveLoadService& _saveLoadService;
};

}  // namespace tumbleyard::Core
