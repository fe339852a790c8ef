/*
 * Appends each event as one JSON line, opening and closing the file on every call. Before writing,
 * it drops the oldest lines if the new one would not fit; a failure to trim or write ends in a
 * warning.
 */
#include "platform/services/local/event_journal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/services/files.h"

namespace tumbleyard {

void EventJournal::Append(std::string_view service, std::string_view event, const EventParameters& parameters) const {
    using Json = nlohmann::ordered_json;
    Json entry{{"service", service}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters) entry["parameters"][name] = value;
    // Invalid UTF-8 is replaced, as the default handler would throw, and this line stands outside
    // the try.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    try {
        MakeRoom(line.size());
        std::ofstream file;
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(_path, std::ios::app | std::ios::binary);
        file << line << std::flush;
    } catch (const std::exception&) {
        Log::Warning("Could not write to " + _path);
    }
}

void EventJournal::MakeRoom(size_t lineSize) const {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(_path, missing);
    // A file that does not exist yet needs no trimming.
    if (missing || size + lineSize <= kMaxBytes) return;

    std::ifstream file(_path, std::ios::binary);
    // Goes back 128 KB from the end, or to the start of a shorter file.
    file.seekg(-static_cast<std::streamoff>(std::min<uintmax_t>(size, kMaxBytes / 2)), std::ios::end);
    // The cut may fall inside a line, so the text up to the next line break is dropped.
    file.ignore(kMaxBytes, '\n');
    WriteFileSafely(_path, std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace tumbleyard
