/*
 * Keeps the three switches in one record; the getters read it directly, and the setters go through
 * one helper with the matching field and event. The session progress supplies the record and takes
 * it back after a change.
 */
#pragma once

#include "core/saves/records.h"
#include "platform/scene/event.h"

namespace tumbleyard::Core {

class SessionProgressService;

// The music, sound and vibration switches. Setting one raises its event and saves, even when nothing changed.
class GameSettingsService {
public:
    explicit GameSettingsService(SessionProgressService& sessionProgressService)
        : _sessionProgressService(sessionProgressService) {}

    // Must run before the first switch: a save passes the whole record, so the other two values
    // would overwrite the stored ones without having been loaded.
    void Initialize();

    bool MusicIsOn() const { return _settingsData.IsMusic; }
    bool SoundsAreOn() const { return _settingsData.IsSound; }
    bool VibrationIsOn() const { return _settingsData.IsVibration; }

    void SwitchMusic(bool isMusic) { Switch(_settingsData.IsMusic, isMusic, OnMusicSet); }
    void SwitchSounds(bool isSound) { Switch(_settingsData.IsSound, isSound, OnSoundSet); }
    void SwitchVibration(bool isVibration) { Switch(_settingsData.IsVibration, isVibration, OnVibrationSet); }

    Event<bool> OnMusicSet;
    Event<bool> OnSoundSet;
    Event<bool> OnVibrationSet;

private:
    // `setting` must be a field of `_settingsData`; anything else would change without being
    // saved.
    void Switch(bool& setting, bool isOn, const Event<bool>& event);

    SessionProgressService& _sessionProgressService;
    SettingsData _settingsData;
};

}  // namespace tumbleyard::Core
