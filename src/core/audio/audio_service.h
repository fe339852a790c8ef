/*
 * Maps each sound and music type to an entry component and controls them through one interface.
 * Initialize collects the entries from the content tree, then applies the player's switches and
 * subscribes to their changes. Sounds each play on their own object's source, so muting them walks
 * all entries, whereas music shares a single source that is controlled directly. Construct must
 * come before Initialize, and Initialize before any playing.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/settings/game_settings_service.h"

namespace tumbleyard::Core {

// Plays sounds and music by enumeration, and follows the player's switches.
//
// Its entries lie below `soundsTransform` and `musicsTransform`; the audio source on its own object plays the music.
// Asking for a type that has no entry throws. A mode derives an empty class from this and from each entry template.
template <class TSoundType, class TMusicType>
class AudioService : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override {
        fields.Required("soundsTransform", _soundsTransform);
        fields.Required("musicsTransform", _musicsTransform);
    }
    void Construct(GameSettingsService& settingsService) { _settingsService = &settingsService; }

    void Initialize() override {
        _musicSource = GetObject().template Get<AudioSource>();
        _musicSource->SetGroup(AudioGroup::Music);
        for (Sound<TSoundType>* sound : _soundsTransform->FindAllInChildren<Sound<TSoundType>>()) {
            // If two entries have the same type, the one found later replaces the earlier in the
            // map.
            _soundsDict[sound->Type()] = sound;
            sound->Initialize();
        }
        for (Music<TMusicType>* music : _musicsTransform->FindAllInChildren<Music<TMusicType>>()) {
            _musicDict[music->Type()] = music;
            // Every track gets the same source, so playing one track replaces the clip of another.
            music->SetAudioSource(*_musicSource);
            music->Initialize();
        }

        // Has to follow the loops above, because muting sounds goes through the filled map. The
        // current switches are applied by hand since the subscriptions below report later changes.
        // Both routes dispatch virtually and so reach an override in a derived service.
        ApplySettingsToMusic(_settingsService->MusicIsOn());
        ApplySettingsToSounds(_settingsService->SoundsAreOn());
        _settingsService->OnMusicSet.Add(this, &AudioService::ApplySettingsToMusic);
        _settingsService->OnSoundSet.Add(this, &AudioService::ApplySettingsToSounds);
    }

    void PlaySound(TSoundType type, float delay = 0) { EntryOf(_soundsDict, type).Play(delay); }
    void PlaySoundLooped(TSoundType type, float delay = 0) { EntryOf(_soundsDict, type).PlayLooped(delay); }
    void StopSound(TSoundType type) { EntryOf(_soundsDict, type).Stop(); }
    void StopAllSounds() { ForEachSound(&SoundBase::Stop); }
    void SetSoundPitch(TSoundType type, float pitch) { EntryOf(_soundsDict, type).SetPitch(pitch); }

    void PlayMusic(TMusicType type) { EntryOf(_musicDict, type).Play(); }
    // No type is needed, as whichever track is playing sits on the shared source.
    void StopMusic() { _musicSource->Stop(); }
    void SetMusicPitch(float pitch) { _musicSource->SetPitch(pitch); }

    // What is muted plays on unheard.
    void MuteSounds() {
        // The exchange returns the old state, so a second mute in a row does nothing.
        if (!std::exchange(_soundsMuted, true)) ForEachSound(&SoundBase::Mute);
    }
    void UnMuteSounds() {
        // Sounds start out unmuted, so applying a switch that is on during Initialize skips the
        // walk.
        if (std::exchange(_soundsMuted, false)) ForEachSound(&SoundBase::UnMute);
    }
    void MuteMusic() { _musicSource->SetMute(true); }
    void UnMuteMusic() { _musicSource->SetMute(false); }
    void MuteAll() {
        MuteSounds();
        MuteMusic();
    }
    void UnMuteAll() {
        UnMuteSounds();
        UnMuteMusic();
    }

    virtual void ApplySettingsToMusic(bool musicIsOn) { musicIsOn ? UnMuteMusic() : MuteMusic(); }
    virtual void ApplySettingsToSounds(bool soundIsOn) { soundIsOn ? UnMuteSounds() : MuteSounds(); }

private:
    template <class Type, class Entry>
    Entry& EntryOf(const std::map<Type, Ref<Entry>>& entries, Type type) const {
        // Uses find because operator[] would insert an empty entry for an unknown type, and the
        // error would then show up later as a null reference.
        const auto found = entries.find(type);
        if (found == entries.end())
            throw std::logic_error(Whereabouts() + " has no entry for " + std::string(NameOf(type)));
        return *found->second;
    }

    void ForEachSound(void (SoundBase::*action)()) {
        // The action is a pointer to a SoundBase member. Stop is virtual, so an entry's own
        // override is the one that runs.
        for (const auto& [type, sound] : _soundsDict) (*sound.*action)();
    }

    Ref<Object> _soundsTransform;
    Ref<Object> _musicsTransform;
    std::map<TSoundType, Ref<Sound<TSoundType>>> _soundsDict;
    std::map<TMusicType, Ref<Music<TMusicType>>> _musicDict;
    GameSettingsService* _settingsService = nullptr;
    Ref<AudioSource> _musicSource;
    bool _soundsMuted = false;
};

// The base of components whose methods each play or stop one sound.
template <class TSoundType, class TMusicType>
class AudioFacadeBase : public Component {
public:
    // Takes the service by its base template, so a facade depends on the two enumerations and not
    // on the mode's derived class.
    void Construct(AudioService<TSoundType, TMusicType>& service) { _service = service; }

protected:
    Ref<AudioService<TSoundType, TMusicType>> _service;
};

}  // namespace tumbleyard::Core
