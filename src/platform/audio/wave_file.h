#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbleyard {

// A 16-bit mono wave file on disk. Only its header is kept in memory.
class WaveFile {
public:
    // Throws when the file is missing, cut short or of another kind.
    explicit WaveFile(std::string path);

    const std::string& Path() const { return _path; }
    int SampleRate() const { return _sampleRate; }
    float Seconds() const { return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate); }
    std::vector<int16_t> ReadSamples() const;

private:
    std::string _path;
    int _sampleRate = 0;
    size_t _sampleCount = 0;
};

}  // namespace tumbleyard
