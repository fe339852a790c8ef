/*
 * Ties three toggles to the settings service in both directions: a changed toggle is passed on to
 * the service, and waking sets the toggles from the service's values. Construct has to come before
 * Awake, which reads through the pointer that Construct stores.
 */
#include "core/settings/settings_screen.h"

#include "core/settings/game_settings_service.h"
#include "core/widgets/custom_toggle.h"
#include "platform/content/fields.h"
#include "platform/input/input.h"

namespace tumbleyard::Core {

void SettingsScreen::Describe(Fields& fields) {
    // The base reads the animator and the canvas group, without which the inherited closing cannot
    // work.
    AnimatedScreen::Describe(fields);
    fields.Required("music", _music);
    fields.Required("sound", _sound);
    fields.Required("vibration", _vibration);
    fields.Operation("OnCloseButtonPressed", &SettingsScreen::OnCloseButtonPressed);
}

void SettingsScreen::Construct(GameSettingsService& gameSettingsService) {
    _gameSettingsService = &gameSettingsService;
    // Comes after the pointer is stored, because the handlers added here call through it.
    Initialize();
}

void SettingsScreen::Initialize() {
    _music->OnValueChanged.Add(this, &SettingsScreen::SwitchMusic);
    _sound->OnValueChanged.Add(this, &SettingsScreen::SwitchSounds);
    _vibration->OnValueChanged.Add(this, &SettingsScreen::SwitchVibration);
}

void SettingsScreen::Update() {
    const Input& input = Use<Input>();
    // The keys click the toggles instead of calling the service, so the widget and the setting
    // change together.
    if (input.KeyDown(Key::A)) _music->Click();
    if (input.KeyDown(Key::S)) _sound->Click();
}

void SettingsScreen::SwitchMusic(bool isSwitch) {
    _gameSettingsService->SwitchMusic(isSwitch);
}

void SettingsScreen::SwitchSounds(bool isSwitch) {
    _gameSettingsService->SwitchSounds(isSwitch);
}

void SettingsScreen::SwitchVibration(bool isSwitch) {
    _gameSettingsService->SwitchVibration(isSwitch);
}

void SettingsScreen::TakeFirstValues() {
    _music->SetOn(_gameSettingsService->MusicIsOn());
    _sound->SetOn(_gameSettingsService->SoundsAreOn());
    _vibration->SetOn(_gameSettingsService->VibrationIsOn());
}

}  // namespace tumbleyard::Core
