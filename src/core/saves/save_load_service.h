#pragma once

#include <string>

#include "core/build_settings.h"
#include "core/saves/records.h"
#include "core/saves/save_load_serializer.h"

namespace tumbleyard::Core {

// Owns the live progress and settings records and their two files.
class SaveLoadService {
public:
    // Reads both files; one that is missing or unreadable is replaced by the defaults at once.
    explicit SaveLoadService(const std::string& dataFolder);

    void SaveProgress() const;
    void SaveSettings() const;
    void LoadGame();
    void LoadSettings();
    void ResetProgress();
    void ResetSettings();

    Core::GameData GameData;
    Core::SettingsData SettingsData;

private:
    static constexpr std::string_view _encryptKey = BuildSettings::kEncryptKey;
    static constexpr std::string_view _encryptIV = BuildSettings::kEncryptIV;
    static constexpr const char* _progressPartPath = "/Progress.gd";
    static constexpr const char* _settingsPartPath = "/Setting.gd";

    SaveLoadSerializer _saveLoadSerializer;
    std::string _progressPath;
    std::string _settingsPath;
};

}  // namespace tumbleyard::Core
