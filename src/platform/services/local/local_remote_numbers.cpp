#include "platform/services/local/local_remote_numbers.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/files.h"

namespace tumbleyard {
namespace {

constexpr uintmax_t kMaxFileSize = uintmax_t{64} * 1024;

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
    _answers.push_back({owner.Life(), [this, done = std::move(done)] { done(ReadValues()); }});
}

double LocalRemoteNumbers::Get(const std::string& key) const {
    if (const auto found = _active.find(key); found != _active.end()) {
        if (!found->second) throw std::runtime_error("The remote value \"" + key + "\" is not a number");
        return *found->second;
    }
    if (const auto found = _defaults.find(key); found != _defaults.end()) return found->second;
    throw std::runtime_error("There is no remote value \"" + key + "\"");
}

bool LocalRemoteNumbers::ReadValues() {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(_path, missing);
    if (missing) {
        _fetched.clear();
        return true;
    }

    const std::string text = size <= kMaxFileSize ? ReadFile(_path).value_or("") : "";
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning(_path + " is not a JSON object of at most 64 KB, and is ignored");
        return false;
    }
    _fetched.clear();
    for (const auto& [key, value] : document.items()) {
        _fetched[key] = value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
    }
    return true;
}

// What is asked from inside an answer is answered in the same frame, so the file's values hold from the first scene on.
void LocalRemoteNumbers::DeliverAnswers() {
    while (!_answers.empty()) {
        const Answer answer = std::move(_answers.front());
        _answers.pop_front();
        if (answer.owner.IsAlive()) answer.deliver();
    }
}

}  // namespace tumbleyard
