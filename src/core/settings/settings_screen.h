#pragma once

#include "core/screens/screen.h"

namespace tumbleyard::Core {

class CustomToggle;
class GameSettingsService;

// The music, sound and vibration switches. While it is open, the keys A and S flip the first two.
class SettingsScreen : public AnimatedScreen {
public:
    void Describe(Fields& fields) override;
    void Construct(GameSettingsService& gameSettingsService);
    void Awake() override { TakeFirstValues(); }
    void Update() override;

    void Initialize() override;
    void OnCloseButtonPressed() { Deactivate(); }

    void SwitchMusic(bool isSwitch);
    void SwitchSounds(bool isSwitch);
    void SwitchVibration(bool isSwitch);

private:
    void TakeFirstValues();

    Ref<CustomToggle> _music;
    Ref<CustomToggle> _sound;
    Ref<CustomToggle> _vibration;
    GameSettingsService* _gameSettingsService = nullptr;
};

}  // namespace tumbleyard::Core
