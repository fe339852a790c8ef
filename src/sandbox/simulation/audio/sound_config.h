#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/content/data_asset.h"

namespace tumbleyard {
class AudioClip;
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A sound effect that is a little different each time. Content writes each field with a small first letter.
class SoundConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // A volume of exactly 0 asks for a random one from Volume.
    virtual void Execute(AudioSource& audioSource, float volume) const;
    virtual void ExecuteOneShot(AudioSource& audioSource, float volume) const;

    std::vector<const AudioClip*> AudioClips;
    // Lowest and highest.
    Vec2 Volume{1, 1};
    Vec2 Pitch{1, 1};
    // Seconds between two plays of one player.
    float Delay = 0;
    bool Loop = false;

private:
    void Prepare(AudioSource& audioSource, float volume) const;
};

// A sound effect whose volume follows a value, such as the speed of an impact.
class DependentSoundConfig : public SoundConfig {
public:
    void Describe(Fields& fields) override;

    // Not clamped at either end.
    float GetVolume(float value) const;

    // The values that give the two ends of Volume.
    Vec2 ConvertVolume{0, 1};
};

}  // namespace tumbleyard::Sandbox
