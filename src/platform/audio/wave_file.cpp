/*
 * Checks a wave file's header on construction and reads the samples from disk afresh at each
 * request. Both steps rely on the samples starting right after a header of fixed size.
 */
#include "platform/audio/wave_file.h"

#include <bit>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace tumbleyard {
namespace {

// The plain layout that the sound baker writes.
struct Header {
    char riff[4];
    uint32_t fileSize;
    char waveAndFormat[8];
    uint32_t formatSize;
    uint16_t encoding;
    uint16_t channels;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerSample;
    uint16_t bitsPerSample;
    char data[4];
    uint32_t dataSize;
};
// The header is read straight into the struct, so there must be no padding, and the machine must
// store numbers as the file does, low byte first.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

// At least one sample and a positive rate keep the length above zero, which Audio needs when it
// wraps the position of a loop.
bool IsSupported(const Header& header) {
    return std::string_view(header.riff, 4) == "RIFF" && std::string_view(header.waveAndFormat, 8) == "WAVEfmt " &&
           std::string_view(header.data, 4) == "data" && header.encoding == 1 && header.channels == 1 &&
           header.bitsPerSample == 16 && header.sampleRate > 0 && header.dataSize >= sizeof(int16_t);
}

}  // namespace

WaveFile::WaveFile(std::string path) : _path(std::move(path)) {
    std::ifstream file(_path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + _path + "; has the build made it?");
    Header header{};
    // A data size of 88200 needs a file of at least 88244 bytes and holds 44100 samples. Extra
    // bytes at the end are accepted.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || !IsSupported(header) ||
        file.seekg(0, std::ios::end).tellg() < static_cast<std::streamoff>(sizeof header + header.dataSize))
        throw std::runtime_error(_path + " is not a whole 16-bit mono wave file");
    _sampleRate = header.sampleRate;
    _sampleCount = header.dataSize / sizeof(int16_t);
}

std::vector<int16_t> WaveFile::ReadSamples() const {
    std::vector<int16_t> samples(_sampleCount);
    std::ifstream file(_path, std::ios::binary);
    file.seekg(sizeof(Header));
    if (!file.read(reinterpret_cast<char*>(samples.data()),
                   static_cast<std::streamsize>(_sampleCount * sizeof(int16_t))))
        throw std::runtime_error("cannot read " + _path);
    return samples;
}

}  // namespace tumbleyard
