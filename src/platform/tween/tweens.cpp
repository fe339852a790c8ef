/*
 * Moves the kept tweens in three phases of the frame, each for one update type; Manual ones move
 * only through ManualUpdate. Killing just marks a tween, and the end of the frame frees it, so
 * callbacks may kill any tween while the list is being walked. A tween whose move throws is killed
 * and logged, and the rest go on.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/tween/tween_state.h"

namespace tumbleyard {

Tweens::Tweens(World& world) : _world(world) {
    world.On(Phase::FixedUpdate).Add(this, [this] { Run(UpdateType::Fixed); });
    world.On(Phase::Tweens).Add(this, [this] { Run(UpdateType::Normal); });
    world.On(Phase::LateUpdate).Add(this, [this] { Run(UpdateType::Late); });
    // Killed tweens keep their memory until here, where none of them can be in the middle of a call.
    world.On(Phase::EndOfFrame).Add(this, [this] {
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
    });
}

Tweens::~Tweens() = default;

void Tweens::KillAll() {
    for (const auto& tween : _tweens) tween->Kill();
}

void Tweens::KillOwnedBy(const Tracked* owner) {
    for (const auto& tween : _tweens)
        if (tween->Owner().thing == owner) tween->Kill();
}

void Tweens::ManualUpdate(float seconds) {
    Advance(UpdateType::Manual, seconds, seconds);
}

size_t Tweens::AliveCount() const {
    return static_cast<size_t>(std::ranges::count_if(_tweens, &TweenState::IsAlive));
}

TweenState& Tweens::Keep(std::unique_ptr<TweenState> tween) {
    return *_tweens.emplace_back(std::move(tween));
}

void Tweens::Run(UpdateType type) {
    const Clock& clock = _world.Time();
    // Within a fixed step, real-time tweens get the step's length too.
    Advance(type, clock.Delta(), clock.InFixedStep() ? clock.Delta() : clock.RealDelta());
}

void Tweens::Advance(UpdateType type, float gameSeconds, float realSeconds) {
    // Tweens that callbacks make wait for the next pass.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // The tween itself is on the heap, so this reference holds even when a callback adds
        // tweens and the vector grows.
        TweenState& tween = *_tweens[i];
        if (tween.updateType != type || !tween.IsPlaying() || tween.IsNested() || !tween.IsAlive()) continue;
        const float seconds = tween.realTime ? realSeconds : gameSeconds;
        // While the game clock gives no time, its tweens neither move nor raise onUpdate.
        if (seconds <= 0) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            // It would only fail again in every frame.
            tween.Kill();
            LogException(&tween, error);
        }
    }
}

}  // namespace tumbleyard
