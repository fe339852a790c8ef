#pragma once

#include <optional>
#include <vector>

#include "platform/base/curve.h"
#include "platform/tween/tween.h"

// What stands behind a Tween handle. Only the tween library includes this.
namespace tumbleyard {

// The timing that all tweens share. On its own it only waits, which makes it a delayed call.
class TweenState : public Tracked {
public:
    // Whether a move along the timeline runs callbacks.
    enum class Callbacks { Run, Skip };

    TweenState(TweenOwner owner, float seconds);

    bool IsAlive() const {
        return !_killed && _ownerLife.IsAlive() && (!_nested || (_sequence && _sequence->IsAlive()));
    }
    TweenOwner Owner() const { return _owner; }
    std::string Whereabouts() const override;
    bool IsNested() const { return _nested; }
    bool IsPlaying() const { return _playing; }
    bool IsComplete() const { return _complete; }
    // Of all loops together, without the delay; infinite for an endless tween.
    double TotalSeconds() const;

    void Advance(double seconds);
    void Seek(double position, Callbacks callbacks);
    void Play(bool backwards);
    void Pause() { _playing = false; }
    void Rewind();
    void Restart();
    void Kill() { _killed = true; }
    void NestIn(TweenState& sequence);

    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool realTime = false;
    bool autoKill = true;
    Event<> onUpdate;
    Event<> onComplete;

protected:
    // Puts on show the moment `time` of the loop with this number, counted from 0.
    virtual void Show(double /*time*/, int /*loop*/, Callbacks) {}

    double _duration;

private:
    TweenOwner _owner;
    Lifetime _ownerLife;
    Ref<TweenState> _sequence;
    double _waited = 0;
    double _position = 0;
    bool _nested = false;
    bool _moved = false;
    bool _playing = true;
    bool _backwards = false;
    bool _complete = false;
    bool _killed = false;
};

// Takes a value from its start to its end.
class PropertyTween : public TweenState {
public:
    using Channels = detail::Channels;
    struct Punch {
        int swings;
        float elasticity;
    };

    PropertyTween(TweenOwner owner, std::function<Channels()> get, std::function<void(Channels)> set, Channels to,
                  float seconds);

    void StartFrom(Channels value);

    Ease ease = Ease::OutQuad;
    Curve curve;
    bool relative = false;
    bool shortestTurn = false;
    float jumpHeight = 0;
    int jumpCount = 0;
    std::optional<Punch> punch;

private:
    void Show(double time, int loop, Callbacks callbacks) override;
    void Begin(Channels start);
    float Progress(float time) const;

    std::function<Channels()> _get;
    std::function<void(Channels)> _set;
    Channels _start;
    Channels _end;
    bool _begun = false;
};

// Drives the tweens that lie along its timeline.
class SequenceTween : public TweenState {
public:
    explicit SequenceTween(TweenOwner owner) : TweenState(owner, 0) {}

    void Append(TweenState& tween);
    void Join(TweenState& tween);
    void AppendInterval(float seconds) { _duration += std::max(0.f, seconds); }

private:
    struct Entry {
        Ref<TweenState> tween;
        double start;
        double end;
        bool reached = false;
    };

    void Show(double time, int loop, Callbacks callbacks) override;
    void MoveTo(double time, Callbacks callbacks);

    std::vector<Entry> _entries;
    double _lastAppendedAt = 0;
    int _loop = 0;
};

}  // namespace tumbleyard
