#pragma once

#include <functional>
#include <map>
#include <string>

namespace tumbleyard {

class Tracked;

enum class Availability { Available, Disabled, Missing, OutOfDate };

// A service that lets the publisher retune numbers after release. A `done` runs later, unless its owner is gone.
class RemoteNumbers {
public:
    virtual ~RemoteNumbers() = default;

    virtual void CheckAvailability(const Tracked& owner, std::function<void(Availability)> done) = 0;
    virtual void SetDefaults(std::map<std::string, double> defaults, const Tracked& owner,
                             std::function<void()> done) = 0;
    // Gets fresh values, which Get serves only after Activate.
    virtual void Fetch(const Tracked& owner, std::function<void(bool succeeded)> done) = 0;
    virtual void Activate() = 0;
    // Throws when the key is unknown or its value is not a number.
    virtual double Get(const std::string& key) const = 0;
};

}  // namespace tumbleyard
