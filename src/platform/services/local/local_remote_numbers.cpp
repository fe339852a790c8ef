/*
 * Serves numbers from a local JSON file in the manner of a remote service. Requests only queue an
 * answer, and the Input phase drains the queue, so a callback does not run inside the call that
 * asked. A fetch reads the file into _fetched when its turn comes, Activate copies that to
 * _active, and Get looks there before it tries the defaults.
 */
#include "platform/services/local/local_remote_numbers.h"

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/files.h"

namespace tumbleyard {
namespace {

constexpr size_t kMaxFileSize = size_t{64} * 1024;

}  // namespace

LocalRemoteNumbers::LocalRemoteNumbers(World& world, const std::string& dataFolder)
    : _path(dataFolder + "/remote-config.json") {
    world.On(Phase::Input).Add(this, &LocalRemoteNumbers::DeliverAnswers);
}

void LocalRemoteNumbers::CheckAvailability(const Tracked& owner, std::function<void(Availability)> done) {
    _answers.push_back({owner.Life(), [done = std::move(done)] { done(Availability::Available); }});
}

void LocalRemoteNumbers::SetDefaults(std::map<std::string, double> defaults, const Tracked& owner,
                                     std::function<void()> done) {
    _defaults = std::move(defaults);
    _answers.push_back({owner.Life(), std::move(done)});
}

void LocalRemoteNumbers::Fetch(const Tracked& owner, std::function<void(bool)> done) {
    _answers.push_back({.owner = owner.Life(), .fetched = std::move(done)});
}

void LocalRemoteNumbers::Activate() {
    // Equal values are left alone, which spares a copy after fetching an unchanged file.
    if (_active != _fetched) _active = _fetched;
}

double LocalRemoteNumbers::Get(const std::string& key) const {
    if (const auto found = _active.find(key); found != _active.end()) {
        // A key whose value is not a number throws here rather than falling back to its default.
        if (!found->second) throw std::runtime_error("The remote value \"" + key + "\" is not a number");
        return *found->second;
    }
    if (const auto found = _defaults.find(key); found != _defaults.end()) return found->second;
    throw std::runtime_error("There is no remote value \"" + key + "\"");
}

bool LocalRemoteNumbers::ReadValues() {
    // A missing file is a success without values. Since _fetched is emptied, _parsed must be reset
    // too, or the same text coming back later would count as already parsed.
    if (access(_path.c_str(), F_OK) != 0) {
        _fetched.clear();
        _parsed = false;
        return true;
    }
    // An unreadable or oversized file becomes empty text, which fails to parse and so ends in the
    // warning below.
    if (!ReadFileInto(_path, _text, kMaxFileSize) || _text.size() > kMaxFileSize) _text.clear();
    if (_parsed && _text == _parsedText) return true;

    // If parsing fails, _fetched keeps its earlier values and the next fetch parses again.
    _parsed = false;
    const auto document = nlohmann::json::parse(_text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning(_path + " is not a JSON object of at most 64 KB, and is ignored");
        return false;
    }
    _fetched.clear();
    for (const auto& [key, value] : document.items()) {
        _fetched[key] = value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
    }
    _parsedText = _text;
    _parsed = true;
    return true;
}

// What is asked from inside an answer is answered in the same frame, so the file's values hold from the first scene on.
void LocalRemoteNumbers::DeliverAnswers() {
    while (_nextAnswer < _answers.size()) {
        // Moved out and the index advanced before the call, because a callback may queue more
        // answers and so reallocate the vector.
        const Answer answer = std::move(_answers[_nextAnswer++]);
        // The callback may refer to its owner, so it is dropped once that is gone.
        if (!answer.owner.IsAlive()) continue;
        if (answer.fetched) {
            answer.fetched(ReadValues());
        } else {
            answer.deliver();
        }
    }
    _answers.clear();
    _nextAnswer = 0;
}

}  // namespace tumbleyard
