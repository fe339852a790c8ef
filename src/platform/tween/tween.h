#pragma once

#include <functional>
#include <glm/vec4.hpp>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"

// Changes over time. A tween plays from the moment it is made, in game time and with Ease::OutQuad, and is gone when
// it completes or its owner is destroyed. Deactivating the owner does not stop it.
//
//     _pop.Kill();
//     _pop = TweenScale(*_panel, 1, 0.3f).From(0).SetEase(Ease::OutBack).OnComplete(this, &Window::Unlock);
//     TweenValue(this, 0, coins, 1.5f, [this](float shown) { ShowCoins(shown); });
//     _landing = DelayedCall(this, 0.5f, [this] { Land(); });
//     Sequence(this).Append(TweenMove(icon, spot, 0.3f)).AppendInterval(0.2f).Append(TweenMove(icon, goal, 0.6f));
namespace tumbleyard {

class Component;
class Curve;
class Object;
class TweenState;
class World;

constexpr int kForever = -1;

enum class LoopType {
    Restart,
    Yoyo,         // Every second loop runs backwards.
    Incremental,  // Each loop goes on from where the last ended. A sequence restarts instead.
};

// When in a frame a tween moves. Manual ones move only in Tweens::ManualUpdate.
enum class UpdateType { Normal, Late, Fixed, Manual };

// What a tween dies with: a component or an object, or `{world, this}` in a plain Tracked class.
struct TweenOwner {
    TweenOwner(const Component* component);
    TweenOwner(const Object* object);
    TweenOwner(World& inWorld, const Tracked* tracked) : world(inWorld), thing(tracked) {}

    World& world;
    const Tracked* thing;
};

// A handle to a tween, a sequence or a delayed call. Every call does nothing when it is empty or the tween is gone,
// and letting go of the handle does not stop the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    // Settings, for use before it first moves

    Tween SetEase(Ease ease) const;
    // The curve maps time to progress, both from 0 to 1.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    // How many times it plays in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Jumps to this value now and starts from it. Otherwise the start is the value found when the delay is over.
    Tween From(float value) const;
    Tween From(Vec2 value) const;
    // The end value counts from the value found at the start. Has no effect together with From.
    Tween SetRelative(bool relative = true) const;
    // Adds arcs of this height to a move.
    Tween SetJump(float height, int count = 1) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween SetUpdateType(UpdateType type) const;
    // Without it a completed tween stays, to be restarted or played backwards.
    Tween SetAutoKill(bool autoKill) const;

    // `handler` is a method of `owner` or a function, and is not called once `owner` is gone. It may do anything,
    // such as kill tweens or destroy their owners.
    template <class Owner, class Handler>
    Tween OnUpdate(Owner* owner, Handler handler) const {
        if (Event<>* event = UpdateEvent()) event->Add(owner, std::move(handler));
        return *this;
    }
    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const {
        if (Event<>* event = CompleteEvent()) event->Add(owner, std::move(handler));
        return *this;
    }

    // Control

    bool IsAlive() const { return State() != nullptr; }
    // True during its delay too.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Goes on forwards from where it is.
    void Play() const;
    // Runs back to the start and pauses there, without completing.
    void PlayBackwards() const;
    void Pause() const;
    // Plays from the start, delay included.
    void Restart() const;
    // Goes to the start and pauses there; the delay is not waited for again.
    void Rewind() const;
    // Goes to the end and runs the callbacks. An endless tween has no end to go to.
    void Complete() const;
    // Ends it where it is, without completing.
    void Kill() const;

protected:
    TweenState* State() const;

private:
    friend class Sequence;
    Event<>* UpdateEvent() const;
    Event<>* CompleteEvent() const;

    Ref<TweenState> _state;
};

// Tweens that play one after another. It takes over the timing of those it is given, and they die with it.
class Sequence : public Tween {
public:
    explicit Sequence(TweenOwner owner);

    // Throws for an endless tween.
    Sequence Append(const Tween& tween) const;
    // Starts together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

// Counts real time, so it comes while the game is paused too. It never runs from inside this call.
Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> action);

Tween TweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set);

// Kills what `owner` owns. The tweens of an object's place belong to the object, those of a colour to the component.
void KillTweens(TweenOwner owner);

// An object's place

enum class Turn {
    Shortest,
    Exact,  // Goes through the numbers as they are, also beyond a full turn.
};

Tween TweenMove(Object& object, Vec2 to, float seconds);
Tween TweenLocalMove(Object& object, Vec2 to, float seconds);
Tween TweenLocalY(Object& object, float to, float seconds);
Tween TweenRotation(Object& object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotation(Object& object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenScale(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
// Swells by `amount` and rings back to the scale it had, with `vibrato` swings a second. `elasticity`, from 0 to 1, is
// how far it swings to the other side.
Tween TweenPunchScale(Object& object, float amount, float seconds, int vibrato = 10, float elasticity = 1);

// Any other property

namespace detail {

using Channels = glm::vec4;

inline Channels ToChannels(float value) {
    return Channels(value);
}
inline Channels ToChannels(Vec2 value) {
    return {value, 0, 0};
}
inline Channels ToChannels(Vec3 value) {
    return {value, 0};
}
inline Channels ToChannels(Color value) {
    return {value.r, value.g, value.b, value.a};
}
template <class T>
T FromChannels(Channels value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

Tween TweenChannels(TweenOwner owner, std::function<Channels()> get, std::function<void(Channels)> set, Channels to,
                    float seconds);

}  // namespace detail

// T is float, Vec2, Vec3 or Color. `get` and `set` are called only while the owner lives.
template <class T, class Get, class Set>
Tween TweenProperty(TweenOwner owner, Get get, Set set, T to, float seconds) {
    return detail::TweenChannels(
        owner, [get] { return detail::ToChannels(get()); },
        [set](detail::Channels value) { set(detail::FromChannels<T>(value)); }, detail::ToChannels(to), seconds);
}

// A component with a colour, such as a sprite renderer or a UI graphic.
template <class T>
concept Tinted = requires(T& component) {
    component.SetColor(component.GetColor());
};

template <Tinted T>
Tween TweenColor(T& target, Color to, float seconds) {
    return TweenProperty(
        &target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        seconds);
}

template <Tinted T>
Tween TweenFade(T& target, float alpha, float seconds) {
    return TweenProperty(
        &target, [&target] { return target.GetColor().a; },
        [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, seconds);
}

}  // namespace tumbleyard
