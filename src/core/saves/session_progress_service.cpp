/*
 * Passes reads and writes on to the records that SaveLoadService owns and keeps no copy, so that
 * service must outlive this one. Progress setters share Store, while the settings have their own
 * record and file.
 */
#include "core/saves/session_progress_service.h"

#include "core/saves/save_load_service.h"

namespace tumbleyard::Core {

// The member pointer picks the field to assign, but the whole progress file is written each time,
// even if the value is unchanged.
template <class T>
void SessionProgressService::Store(T GameData::*member, const T& value) {
    _saveLoadService.GameData.*member = value;
    _saveLoadService.SaveProgress();
}

int SessionProgressService::CoinsCount() const {
    return _saveLoadService.GameData.CoinsCount;
}

void SessionProgressService::SetCoinsCount(int count) {
    Store(&GameData::CoinsCount, count);
}

PlinkardData SessionProgressService::PlinkardData() const {
    return _saveLoadService.GameData.PlinkardData.Clone();
}

void SessionProgressService::SetPlinkardData(const Core::PlinkardData& data) {
    Store(&GameData::PlinkardData, data);
}

HailburstData SessionProgressService::HailburstData() const {
    return _saveLoadService.GameData.HailburstData.Clone();
}

void SessionProgressService::SetHailburstData(const Core::HailburstData& data) {
    Store(&GameData::HailburstData, data);
}

SandboxData SessionProgressService::SandboxData() const {
    return _saveLoadService.GameData.SandboxData.Clone();
}

void SessionProgressService::SetSandboxData(const Core::SandboxData& data) {
    Store(&GameData::SandboxData, data);
}

std::set<LinkLockType>& SessionProgressService::LinkLockSet() {
    return _saveLoadService.GameData.LinkLockSet;
}

// Replaces the set and does not merge. After changes made through LinkLockSet(), that same
// reference can be passed in: the self-assignment changes nothing and the file is written.
void SessionProgressService::SetLinkLockSet(const std::set<LinkLockType>& locks) {
    Store(&GameData::LinkLockSet, locks);
}

bool SessionProgressService::IsSecretUnlocked() const {
    return _saveLoadService.GameData.IsSecretUnlocked;
}

void SessionProgressService::SetIsSecretUnlocked(bool isUnlocked) {
    Store(&GameData::IsSecretUnlocked, isUnlocked);
}

SettingsData SessionProgressService::SettingsLocalData() const {
    return _saveLoadService.SettingsData.Clone();
}

void SessionProgressService::SetSettingsLocalData(const SettingsData& data) {
    _saveLoadService.SettingsData = data;
    _saveLoadService.SaveSettings();
}

DateTime SessionProgressService::InstallDateTime() const {
    // Comes from the loaded file or from the last reset; this class has no setter for it.
    return _saveLoadService.GameData.InstallDateTime;
}

}  // namespace tumbleyard::Core
