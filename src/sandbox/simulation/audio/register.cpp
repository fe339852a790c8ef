/*
 * Adds the audio components and sound configs to the given type registry; SoundEffectPlayer is
 * left out, being only a base of the two players.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/audio/audio_system.h"
#include "sandbox/simulation/audio/play_audio.h"
#include "sandbox/simulation/audio/sound_config.h"

namespace tumbleyard::Sandbox {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSystem, AudioHandler, SoundConfig, DependentSoundConfig, PlayAudio, PlayAudioOnHit>();
}

}  // namespace tumbleyard::Sandbox
