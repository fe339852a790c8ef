/*
 * Turns a sound config into settings on an AudioSource, with clip and pitch drawn at random, and
 * the volume too unless the caller gives one. Execute and ExecuteOneShot both run Prepare first
 * and differ only in how they start the clip. DependentSoundConfig adds a linear mapping from a
 * value to a volume, which the caller passes in.
 */
#include "sandbox/simulation/audio/sound_config.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "toolkit/helpers/d_math.h"
#include "toolkit/helpers/enumerable_extension.h"

namespace tumbleyard::Sandbox {

void SoundConfig::Describe(Fields& fields) {
    fields.Required("audioClips", AudioClips);
    // Prepare draws from this list without testing whether it is empty.
    fields.Check("audioClips", !AudioClips.empty(), "must name at least one clip");
    fields.Optional("volume", Volume);
    fields.Optional("pitch", Pitch);
    fields.Optional("delay", Delay);
    fields.Optional("loop", Loop);
}

void SoundConfig::Execute(AudioSource& audioSource, float volume) const {
    Prepare(audioSource, volume);
    audioSource.Play();
}

void SoundConfig::ExecuteOneShot(AudioSource& audioSource, float volume) const {
    Prepare(audioSource, volume);
    audioSource.PlayOneShot(audioSource.Clip());
}

void SoundConfig::Prepare(AudioSource& audioSource, float volume) const {
    RandomSource& random = audioSource.Rng();
    audioSource.SetClip(Nox::EnumerableExtension::Random(random, AudioClips));
    audioSource.SetLoop(Loop);
    audioSource.SetPitch(Nox::DMath::RandomFloat(random, Pitch));
    audioSource.SetVolume(volume == 0 ? Nox::DMath::RandomFloat(random, Volume) : volume);
}

void DependentSoundConfig::Describe(Fields& fields) {
    SoundConfig::Describe(fields);
    fields.Required("convertVolume", ConvertVolume);
    // GetVolume divides by the difference of the two.
    fields.Check("convertVolume", ConvertVolume.x != ConvertVolume.y, "must be two different values");
}

// With Volume {0.2, 1} and ConvertVolume {2, 10}, a value of 6 gives 0.2 + 4 * 0.8 / 8 = 0.6, and
// 12 gives 1.2.
float DependentSoundConfig::GetVolume(float value) const {
    return Volume.x + (value - ConvertVolume.x) * (Volume.y - Volume.x) / (ConvertVolume.y - ConvertVolume.x);
}

}  // namespace tumbleyard::Sandbox
