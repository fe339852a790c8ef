#pragma once

#include <optional>
#include <vector>

#include "platform/scene/tracked.h"
#include "platform/services/outside/remote_numbers.h"

namespace tumbleyard {

class World;

// Fetches from remote-config.json in the data folder: one object of numbers by key. A fetch fails when the file is
// malformed, and finds nothing when there is none. Fetching a file that has not changed allocates nothing.
class LocalRemoteNumbers : public RemoteNumbers, public Tracked {
public:
    LocalRemoteNumbers(World& world, const std::string& dataFolder);

    void CheckAvailability(const Tracked& owner, std::function<void(Availability)> done) override;
    void SetDefaults(std::map<std::string, double> defaults, const Tracked& owner, std::function<void()> done) override;
    void Fetch(const Tracked& owner, std::function<void(bool succeeded)> done) override;
    void Activate() override;
    double Get(const std::string& key) const override;

private:
    // None stands for a value that is not a number.
    using Values = std::map<std::string, std::optional<double>>;

    struct Answer {
        Lifetime owner;
        std::function<void()> deliver;
        // A fetch's instead, told whether it succeeded.
        std::function<void(bool)> fetched;
    };

    bool ReadValues();
    void DeliverAnswers();

    std::string _path;
    std::map<std::string, double> _defaults;
    // The file as last read, and as last parsed into `_fetched`.
    std::string _text;
    std::string _parsedText;
    bool _parsed = false;
    Values _fetched;
    Values _active;
    // Those from `_nextAnswer` on are still to be delivered.
    std::vector<Answer> _answers;
    size_t _nextAnswer = 0;
};

}  // namespace tumbleyard
