/*
 * Reads and replaces whole files through POSIX descriptors, and makes temporary folders. A
 * replacement goes to a draft beside the target, is synced and is then renamed over it, so the
 * path does not show a half-written file. After that the folder is synced and the drafts of dead
 * processes are swept away. ReadFile is ReadFileInto with a limit too large to matter.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tumbleyard {
namespace {

// An open file, closed when this goes.
class OpenFile {
public:
    // O_CLOEXEC keeps programs started by this process from inheriting the descriptor; the umask
    // narrows the mode 0666.
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }
    bool Sync() const { return fsync(_descriptor) == 0; }

    bool ReadAll(std::string& bytes, size_t limit) const {
        std::array<char, 16384> block;
        while (bytes.size() <= limit) {
            // Asks for one byte past the limit at most: with a limit of 10 and 8 bytes held it
            // requests 3, and a result of 11 bytes tells the caller that the file is longer.
            const ssize_t count = read(_descriptor, block.data(), std::min(block.size(), limit + 1 - bytes.size()));
            if (count == 0) return true;
            if (count > 0) bytes.append(block.data(), count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            // One write may take only part of the bytes, so the rest goes round again.
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int _descriptor;
};

// Removes the drafts of `path` that games killed while writing left behind: those named after a process that is gone.
void RemoveAbandonedDrafts(const std::filesystem::path& folder, const std::string& path) {
    const std::string prefix = std::filesystem::path(path).filename().string() + ".";
    constexpr std::string_view kSuffix = ".tmp";
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // For "save.json" the prefix is "save.json.", so "save.json.41.tmp" leaves the digits
        // "41", while "save.json..tmp" is too short to hold any.
        if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix))
            continue;
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - kSuffix.size());
        pid_t writer = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // The whole middle must be a positive number, as kill takes zero and negative ids for
        // groups of processes.
        if (failure != std::errc() || end != digits.data() + digits.size() || writer <= 0) continue;
        // Signal 0 sends nothing and only tests for the process. ESRCH means it is gone; a process
        // of another user gives EPERM instead, and its draft stays.
        if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::string bytes;
    // One below the maximum, so that the limit + 1 in ReadAll is still a size a string may have.
    if (!ReadFileInto(path, bytes, bytes.max_size() - 1)) return std::nullopt;
    return bytes;
}

bool ReadFileInto(const std::string& path, std::string& bytes, size_t limit) {
    bytes.clear();
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() && file.ReadAll(bytes, limit);
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare file name has an empty parent path, which names no
    // folder to create or sync.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // The process id keeps two running games out of each other's half-written file.
    const std::string draftPath = path + "." + std::to_string(getpid()) + ".tmp";
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must precede the rename, or a power cut could leave the new name on bytes that
    // never reached the disk.
    if (!draft.IsOpen() || !draft.WriteAll(bytes) || !draft.Sync() ||
        std::rename(draftPath.c_str(), path.c_str()) != 0) {
        // Saved at once, since unlink may overwrite errno.
        const int reason = errno;
        unlink(draftPath.c_str());
        throw std::system_error(reason, std::generic_category(), "Cannot write " + path);
    }
    // Makes the rename itself last. Some file systems cannot sync a folder, and the bytes are in place either way.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    RemoveAbandonedDrafts(folder, path);
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tumbleyard-XXXXXX") {
    // mkdtemp replaces the six X's inside _path, which then names the real folder.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tumbleyard
