/*
 * Plays a randomly chosen clip on the object's one audio source, once or in a loop. Delayed plays
 * and changing loops run as routines, and Stop ends both kinds along with the source. Initialize
 * must come first, as it fetches the source that the other methods use.
 */
#include "core/audio/sound.h"

#include <algorithm>

#include "core/extensions/coroutine_extension.h"

namespace tumbleyard::Core {

void SoundBase::Describe(Fields& fields) {
    fields.Required("variants", _variants);
    fields.Check("variants", !_variants.empty(), "must name at least one clip");
    fields.Check("variants", std::ranges::count(_variants, nullptr) == 0, "must not hold an empty entry");
    fields.CheckLoaded(
        "variants", [this] { return GetObject().Find<AudioSource>() != nullptr; },
        "need an AudioSource on the same object");
}

void SoundBase::Initialize() {
    _audioSource = GetObject().Get<AudioSource>();
}

void SoundBase::Play(float delay) {
    // Ends the clip-changing routine, which would otherwise start another clip over this play.
    // Plays still waiting in PlayAfter are left alone.
    CoroutineExtension::Stop(_loopRandomRoutine);
    _audioSource->SetLoop(false);
    if (delay == 0) {
        PlayRandomSound();
    } else {
        StartRoutine(PlayAfter(delay));
    }
}

void SoundBase::PlayLooped(float delay) {
    ChooseRandomSound();
    _audioSource->SetLoop(true);
    _audioSource->PlayDelayed(delay);
    // A single clip repeats through the source's own loop flag; the routine is needed just to
    // change between several.
    if (_variants.size() > 1) CoroutineExtension::Restart(LoopRandom(delay), *this, _loopRandomRoutine);
}

void SoundBase::Stop() {
    StopAllRoutines();
    _audioSource->Stop();
}

// Steps on by less than a full round, so the next clip is neither this one nor, given three, the one before it.
void SoundBase::ChooseRandomSound() {
    const int count = static_cast<int>(_variants.size());
    _index = (_index + Rng().Range(1, count - 1)) % count;
    _audioSource->SetClip(_variants[_index]);
}

void SoundBase::PlayRandomSound() {
    ChooseRandomSound();
    _audioSource->Play();
}

Routine SoundBase::PlayAfter(float delay) {
    co_await Seconds(delay);
    PlayRandomSound();
}

Routine SoundBase::LoopRandom(float delay) {
    co_await Seconds(delay);
    while (true) {
        // The length is read anew in each round because the clip changes. With a delay of 2 and a
        // first clip of 3 seconds, the second clip starts at about 5 seconds.
        co_await Seconds(_audioSource->Clip()->Length());
        PlayRandomSound();
    }
}

}  // namespace tumbleyard::Core
