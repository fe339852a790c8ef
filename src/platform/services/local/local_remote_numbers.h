#pragma once

#include <deque>
#include <optional>

#include "platform/scene/tracked.h"
#include "platform/services/outside/remote_numbers.h"

namespace tumbleyard {

class World;

// Fetches from remote-config.json in the data folder: one object of numbers by key. A fetch fails when the file is
// malformed, and finds nothing when there is none.
class LocalRemoteNumbers : public RemoteNumbers, public Tracked {
public:
    LocalRemoteNumbers(World& world, const std::string& dataFolder);

    void CheckAvailability(const Tracked& owner, std::function<void(Availability)> done) override;
    void SetDefaults(std::map<std::string, double> defaults, const Tracked& owner, std::function<void()> done) override;
    void Fetch(const Tracked& owner, std::function<void(bool succeeded)> done) override;
    void Activate() override { _active = _fetched; }
    double Get(const std::string& key) const override;

private:
    // None stands for a value that is not a number.
    using Values = std::map<std::string, std::optional<double>>;

    struct Answer {
        Lifetime owner;
        std::function<void()> deliver;
    };

    bool ReadValues();
    void DeliverAnswers();

    std::string _path;
    std::map<std::string, double> _defaults;
    Values _fetched;
    Values _active;
    std::deque<Answer> _answers;
};

}  // namespace tumbleyard
