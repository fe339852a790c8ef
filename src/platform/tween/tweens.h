#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace tumbleyard {

// The system that keeps and moves all tweens, in the order they were made. They are made through tween.h.
class Tweens : public Tracked {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // Neither completes anything.
    void KillAll();
    void KillOwnedBy(const Tracked* owner);
    // Moves the tweens whose update type is Manual.
    void ManualUpdate(float seconds);
    size_t AliveCount() const;

    TweenState& Keep(std::unique_ptr<TweenState> tween);

private:
    void Run(UpdateType type);
    void Advance(UpdateType type, float gameSeconds, float realSeconds);

    World& _world;
    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace tumbleyard
