#pragma once

#include <string>

#include "platform/audio/wave_file.h"

namespace tumbleyard {

class LoadContext;
struct Node;
template <class T>
struct FieldCodec;

// A sound made from a recipe (docs/sound.md). It lasts for the whole run, so fields hold it as `const AudioClip*`;
// content writes its id. Its samples are loaded when it is first heard.
class AudioClip {
public:
    AudioClip(std::string id, WaveFile wave) : _id(std::move(id)), _wave(std::move(wave)) {}

    const std::string& Id() const { return _id; }
    // In seconds, at pitch 1.
    float Length() const { return _wave.Seconds(); }
    const WaveFile& Wave() const { return _wave; }

private:
    std::string _id;
    WaveFile _wave;
};

template <>
struct FieldCodec<const AudioClip*> {
    static void Read(const AudioClip*& clip, const Node& node, LoadContext& context);
};

}  // namespace tumbleyard
