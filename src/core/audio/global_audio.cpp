/*
 * Extends the base switches to whole audio groups; the flag is inverted because SetMuted takes
 * true for silence while the settings pass true for sound.
 */
#include "core/audio/global_audio.h"

#include "platform/audio/audio.h"

namespace tumbleyard::Core {

void GlobalAudioService::ApplySettingsToMusic(bool musicIsOn) {
    AudioService::ApplySettingsToMusic(musicIsOn);
    Use<Audio>().SetMuted(AudioGroup::Music, !musicIsOn);
}

void GlobalAudioService::ApplySettingsToSounds(bool soundIsOn) {
    AudioService::ApplySettingsToSounds(soundIsOn);
    Use<Audio>().SetMuted(AudioGroup::Effects, !soundIsOn);
}

}  // namespace tumbleyard::Core
