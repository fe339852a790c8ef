#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tumbleyard {

// The bytes of a file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Reads a file into `bytes`, reusing their memory, so that reading a file of the same size again allocates nothing.
// Stops after `limit` + 1 bytes, which tells a longer file. False when the file is missing or cannot be read.
bool ReadFileInto(const std::string& path, std::string& bytes, size_t limit);

// Replaces a file, making its folder if need be. Whatever goes wrong, a power cut included, the file then holds either
// all of the old bytes or all of the new ones. Throws std::system_error when they could not be written. The drafts that
// killed writers leave beside the file are removed by the next write that succeeds.
void WriteFileSafely(const std::string& path, std::string_view bytes);

// A new empty folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace tumbleyard
