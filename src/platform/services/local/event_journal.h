#pragma once

#include <string>
#include <string_view>

#include "platform/services/outside/analytics.h"

namespace tumbleyard {

// Keeps what would be sent to outside services in events.jsonl in the data folder, one JSON object a line.
class EventJournal {
public:
    // A file that would outgrow this loses its older half.
    static constexpr size_t kMaxBytes = size_t{256} * 1024;

    explicit EventJournal(const std::string& dataFolder) : _path(dataFolder + "/events.jsonl") {}

    // An event that cannot be written is dropped with a warning.
    void Append(std::string_view service, std::string_view event, const EventParameters& parameters = {}) const;

private:
    void MakeRoom(size_t lineSize) const;

    std::string _path;
};

}  // namespace tumbleyard
