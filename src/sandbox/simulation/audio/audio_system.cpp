/*
 * Gives each sound type one handler and routes setup, play and stop requests to it. Awake gathers
 * the handlers from the object's children, so it has to run before the other calls can find any.
 * SetupAudio silences all handlers and then applies the given configs. Play and Stop ignore a type
 * without a handler, while SetupAudio logs it.
 */
#include "sandbox/simulation/audio/audio_system.h"

#include <fmt/core.h>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void AudioConfig::Describe(Fields& fields) {
    fields.Required("soundType", SoundType);
    fields.Optional("audioClip", AudioClip);
    fields.Optional("loop", Loop);
    fields.Optional("playOnAwake", PlayOnAwake);
    fields.Optional("volume", Volume);
    fields.Optional("pitch", Pitch);
}

void AudioHandler::Describe(Fields& fields) {
    fields.Required("audioType", _audioType);
    fields.Optional("audioSource", _audioSource);
    fields.Optional("defaultClip", _defaultClip);
}

AudioSource& AudioHandler::Source() const {
    // Without an assigned source, the one on the handler's own object is used.
    return _audioSource ? *_audioSource : GetObject().Get<AudioSource>();
}

void AudioHandler::Play() const {
    Source().Play();
}

void AudioHandler::Stop() const {
    if (Source().Clip()) Source().Stop();
}

void AudioHandler::SetupDefaultClip() const {
    Source().SetClip(_defaultClip);
}

void AudioHandler::SetupConfig(const AudioConfig& config) const {
    AudioSource& source = Source();
    // A config without a clip falls back on the handler's default.
    source.SetClip(config.AudioClip ? config.AudioClip : _defaultClip);
    source.SetLoop(config.Loop);
    source.SetVolume(config.Volume);
    source.SetPitch(config.Pitch);
    source.SetPlayOnEnable(config.PlayOnAwake);
    // Played last, so the sound begins with the new clip, loop, volume and pitch.
    if (config.PlayOnAwake) source.Play();
}

void AudioSystem::Awake() {
    for (AudioHandler* handler : GetObject().FindAllInChildren<AudioHandler>()) {
        if (Find(handler->AudioType())) {
            Log::Error(fmt::format("Duplicate AudioHandler type of {} found, delete it", NameOf(handler->AudioType())));
            // The first duplicate ends the gathering: handlers after it are not registered either.
            return;
        }
        _handlers.emplace_back(handler);
    }
}

void AudioSystem::SetupAudio(const std::vector<AudioConfig>& configs) const {
    // Sounds that the new configs don't mention go quiet too. If two configs share a type, the
    // later one's settings stay.
    for (const AudioHandler* handler : _handlers) handler->Stop();
    for (const AudioConfig& config : configs) {
        if (const AudioHandler* handler = Find(config.SoundType)) {
            handler->SetupConfig(config);
        } else {
            Log::Error(fmt::format("Can`t find AudioHandler type of {}", NameOf(config.SoundType)));
        }
    }
}

void AudioSystem::Play(SoundType type) const {
    if (const AudioHandler* handler = Find(type)) handler->Play();
}

void AudioSystem::Stop(SoundType type) const {
    if (const AudioHandler* handler = Find(type)) handler->Stop();
}

// Null entries are passed over. Awake keeps the types unique, so the first match is the only one.
const AudioHandler* AudioSystem::Find(SoundType type) const {
    for (const AudioHandler* handler : _handlers)
        if (handler && handler->AudioType() == type) return handler;
    return nullptr;
}

}  // namespace tumbleyard::Sandbox
