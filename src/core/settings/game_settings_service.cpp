/*
 * Copies the stored switches in at the start and, at each change, hands the whole record back to
 * the session progress.
 */
#include "core/settings/game_settings_service.h"

#include "core/saves/session_progress_service.h"

namespace tumbleyard::Core {

void GameSettingsService::Initialize() {
    _settingsData = _sessionProgressService.SettingsLocalData();
}

void GameSettingsService::Switch(bool& setting, bool isOn, const Event<bool>& event) {
    // `setting` refers into `_settingsData`, so it must be written before the save below.
    setting = isOn;
    event.Raise(isOn);
    _sessionProgressService.SetSettingsLocalData(_settingsData);
}

}  // namespace tumbleyard::Core
