/*
 * Keeps the progress and settings records in memory and ties each to its own file. The constructor
 * builds the paths and loads both; when a load gives nothing, the record goes back to its defaults
 * and is saved. Later changes to the public records reach the disk only through a save.
 */
#include "core/saves/save_load_service.h"

#include <algorithm>

namespace tumbleyard::Core {
namespace {

// The files have no checksum, so damage can leave a count that is negative or that the next win would overflow.
void BoundCounts(GameData& data) {
    constexpr int kMostLevels = 1'000'000;
    data.CoinsCount = std::max(data.CoinsCount, 0);
    for (int* levels :
         {&data.PlinkardData.LevelsCompleted, &data.HailburstData.LevelsCompleted, &data.SandboxData.LevelsCompleted}) {
        *levels = std::clamp(*levels, 0, kMostLevels);
    }
}

}  // namespace

SaveLoadService::SaveLoadService(const std::string& dataFolder)
    : _progressPath(dataFolder + _progressPartPath), _settingsPath(dataFolder + _settingsPartPath) {
    LoadGame();
    LoadSettings();
}

void SaveLoadService::SaveProgress() const {
    _saveLoadSerializer.Save(GameData, _encryptKey, _encryptIV, _progressPath);
}

void SaveLoadService::SaveSettings() const {
    _saveLoadSerializer.Save(SettingsData, _encryptKey, _encryptIV, _settingsPath);
}

void SaveLoadService::LoadGame() {
    if (auto loaded = _saveLoadSerializer.Load<Core::GameData>(_encryptKey, _encryptIV, _progressPath)) {
        GameData = std::move(*loaded);
        // Corrects the record in memory; the file keeps its old counts until the next save.
        BoundCounts(GameData);
    } else {
        ResetProgress();
    }
}

void SaveLoadService::LoadSettings() {
    if (const auto loaded = _saveLoadSerializer.Load<Core::SettingsData>(_encryptKey, _encryptIV, _settingsPath)) {
        SettingsData = *loaded;
    } else {
        ResetSettings();
    }
}

void SaveLoadService::ResetProgress() {
    // The default install date is the current time, so a reset also moves that date to now.
    GameData.Initialize();
    SaveProgress();
}

void SaveLoadService::ResetSettings() {
    SettingsData.Initialize();
    SaveSettings();
}

}  // namespace tumbleyard::Core
