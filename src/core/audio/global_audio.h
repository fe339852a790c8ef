#pragma once

#include "core/audio/audio_service.h"

namespace tumbleyard::Core {

enum class GlobalSoundType { LevelWin, LevelLose, SplashScreen };
enum class GlobalMusicType {};

// The audio service that outlives scenes. It also mutes the two audio groups, so the switches reach every source.
class GlobalAudioService : public AudioService<GlobalSoundType, GlobalMusicType> {
public:
    void ProvideSettings(GameSettingsService& settingsService) { Construct(settingsService); }

    void ApplySettingsToMusic(bool musicIsOn) override;
    void ApplySettingsToSounds(bool soundIsOn) override;
};

// An entry of the GlobalAudioService.
class GlobalSound : public Sound<GlobalSoundType> {};

// The splash screen's sound.
class IntroAudioFacade : public AudioFacadeBase<GlobalSoundType, GlobalMusicType> {
public:
    void PlayIntro() { _service->PlaySound(GlobalSoundType::SplashScreen); }
};

// The level-end screens' sounds.
class InterLevelAudioFacade : public AudioFacadeBase<GlobalSoundType, GlobalMusicType> {
public:
    void PlayWin() { _service->PlaySound(GlobalSoundType::LevelWin); }
    void PlayLose() { _service->PlaySound(GlobalSoundType::LevelLose); }
};

}  // namespace tumbleyard::Core
