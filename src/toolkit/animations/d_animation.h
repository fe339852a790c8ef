#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/curve.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tumbleyard::Nox {

class DurationData;

enum class AnimationPlayMode { PlayOnEnable, PlayByScript };
enum class AnimationLooping { None, Pong, ToTo };

// The base of the components that play one tween each: it owns when the tween plays, how often, and what follows.
//
// Fields: to (1), duration (0.5), startDelay, delayBetweenYoyo, delayBetweenCycles; with isRandomnessSupported each is
// drawn from toRange, durationRange and so on instead. isDurationDataMode takes the duration from durationData.
// loops (1; more are legs there and back, -1 for ever), isIncremental (for ever, each time going on from the last end),
// isRelative, isFrom (scale and UI fades run from `to` to the present value), isLocal, ease (InOutSine; Custom follows
// curve), playMode, onComplete (animations restarted afterwards), destroyOnFinish. Operations: Play, Restart.
class DAnimation : public Component {
public:
    static constexpr float KILL_DELAY = 0.1f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDestroy() override { Kill(); }

    // Play goes on from where the tween is; Restart plays it from its start.
    DAnimation& Play();
    DAnimation& Restart();
    DAnimation& Play(Vec3 endPoint);
    // Also subscribes `onComplete` to Completed for as long as `owner` lives.
    DAnimation& Play(Vec3 endPoint, const Tracked* owner, std::function<void()> onComplete);
    DAnimation& ReInit(bool killPrevious);
    // Builds a new tween, which waits to be played.
    DAnimation& InitAnimation();
    void KillTo0();
    void Kill();
    // With a delay between cycles the running leg finishes; without one the tween pauses. Null without a tween.
    DAnimation* Stop();

    virtual DAnimation& SetEndPoint(Vec3 /*endPoint*/) { return *this; }
    DAnimation& SetTarget(Object* target);
    DAnimation& SetDuration(float seconds);
    DAnimation& SetUpdateType(UpdateType type);

    Object& Target();
    // Drawn when first asked for.
    float CalculatedDuration();
    float CalculatedTo();
    // With the longest chain of follow-ups.
    float ChainDuration();
    Vec2 Duration() const;
    Vec2 To() const { return RangeOf(to, _to); }
    Vec2 StartDelay() const { return RangeOf(startDelay, _startDelay); }
    Vec2 DelayBetweenYoyo() const { return RangeOf(delayBetweenYoyo, _delayBetweenYoyo); }
    Vec2 DelayBetweenCycles() const { return RangeOf(delayBetweenCycles, _delayBetweenCycles); }
    tumbleyard::Ease Ease() const { return _ease; }
    Tween CurrentTween() const { return _currentTween; }
    bool IsPlaying() const { return _currentTween.IsPlaying(); }
    bool IsJustBorn() const { return _plays == 0 || !_currentTween.IsAlive(); }
    bool IsLooped() const { return _loops > 1 || _loops == kForever; }
    bool HasStartDelay() const { return SquaredLength(StartDelay()) >= 1e-10f; }

    // Raised at each update of the current tween.
    Event<> Tick;
    Event<> Completed;

protected:
    virtual Tween CreateTween() = 0;
    virtual void OnLoop() {}
    virtual void OnReset() {}
    virtual void OnBeforePlayAndInit() {}
    virtual void OnBeforeFirstPlayAndInit() {}
    virtual void OnSetTarget() {}

    Vec2 RangeOf(float fixed, Vec2 range) const { return isRandomnessSupported ? range : Vec2(fixed); }
    float Draw(Vec2 range) const;
    int DrawWhole(Vec2 range) const;
    // The target's position, local or in the world as `_isLocal` says.
    Vec3 TargetPosition();
    void SetTargetPosition(Vec3 position);
    Tween MoveTarget(Vec3 destination);
    // Where a tween that runs from CalculatedTo should end, given the value that the target has now.
    float EndOfFromTween(float current);

    bool _isFrom = false;
    bool _isLocal = false;
    bool isRandomnessSupported = false;
    float _calculatedDuration = -1;

private:
    enum class FinalStep { Play, Restart };

    DAnimation& StartPlay(FinalStep finalStep);
    Routine PlayRoutine(FinalStep finalStep);
    Routine LoopRoutine();
    void Finish();
    void DestroyTargetLater();

    float to = 1;
    Vec2 _to{1};
    float duration = 0.5f;
    Vec2 _duration{0.5f};
    Ref<DurationData> _durationData;
    float startDelay = 0;
    Vec2 _startDelay;
    float delayBetweenYoyo = 0;
    Vec2 _delayBetweenYoyo;
    float delayBetweenCycles = 0;
    Vec2 _delayBetweenCycles;
    int _loops = 1;
    bool _isRelative = false;
    bool _destroyOnFinish = false;
    tumbleyard::Ease _ease = tumbleyard::Ease::InOutSine;
    AnimationPlayMode _playMode = AnimationPlayMode::PlayOnEnable;
    std::vector<Ref<DAnimation>> _onComplete;
    Curve curve;
    bool isDurationDataMode = false;
    bool isIncremental = false;

    Tween _currentTween;
    Scope _tickForwarding;
    bool _isCustomDuration = false;
    std::optional<float> _calculatedTo;
    Ref<Object> _target;
    TaskHandle _loopRoutine;
    TaskHandle _playRoutine;
    int _animationLoops = 0;
    int _plays = 0;
    // The two ends of the last tween that ran from CalculatedTo.
    std::optional<Vec2> _lastFromTween;
    bool _isMeasuringChain = false;
};

namespace GameplaySugar {
void PlayAll(std::span<const Ref<DAnimation>> animations);
}

}  // namespace tumbleyard::Nox
