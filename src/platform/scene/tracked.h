#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace tumbleyard {

namespace detail {
struct LifeCell {
    uint32_t generation = 1;
    LifeCell* nextFree = nullptr;
};
inline constexpr LifeCell kNoLife;
}  // namespace detail

// Tells whether the Tracked thing it was taken from still exists. A default one tells that it does not.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _cell->generation == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    explicit Lifetime(const detail::LifeCell& cell) : _cell(&cell), _generation(cell.generation) {}

    const detail::LifeCell* _cell = &detail::kNoLife;
    uint32_t _generation = 0;
};

// Something whose end others can notice: it can be held by a Ref, and can own subscriptions, routines and tweens.
class Tracked {
public:
    Tracked() = default;
    // A copy has a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { ReleaseCell(); }

    Lifetime Life() const;
    // Says in error messages which one this is.
    virtual std::string Whereabouts() const { return {}; }

protected:
    // Counts as gone from now on, although the memory is still there.
    void Expire();
    // Everything that was tied to it so far sees it as gone; new ties work.
    void ReleaseCell();

private:
    mutable detail::LifeCell* _cell = nullptr;
    bool _expired = false;
};

// An owner that can let go of everything it owns at once, and then own more.
class Scope : public Tracked {
public:
    void Reset() { ReleaseCell(); }
};

void LogException(const Tracked* culprit, const std::exception& error);

// Runs game code; an exception that leaves it is logged as an error with the culprit's whereabouts.
template <class Action>
void Guarded(const Tracked* culprit, Action&& action) {
    const Lifetime life = culprit ? culprit->Life() : Lifetime{};
    try {
        action();
    } catch (const std::exception& error) {
        LogException(life.IsAlive() ? culprit : nullptr, error);
    }
}

}  // namespace tumbleyard
