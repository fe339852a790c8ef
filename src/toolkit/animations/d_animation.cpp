/*
 * Turns the described values into one tween and decides when it starts, repeats and hands over to
 * the next animations. Play and Restart both go through StartPlay, whose routine runs the hooks,
 * waits out the start delay on a first play, builds a tween if it has to, and then plays it once
 * or leaves it to LoopRoutine. _plays tells a first play from later ones. The drawn duration is
 * kept, so that the tween and the waits timed beside it agree.
 */
#include "toolkit/animations/d_animation.h"

#include <algorithm>

#include "platform/content/curve_field.h"
#include "toolkit/animations/duration_data.h"
#include "toolkit/helpers/enumerable_sugar.h"

namespace tumbleyard::Nox {

void DAnimation::Describe(Fields& fields) {
    fields.Optional("to", to);
    fields.Optional("toRange", _to);
    fields.Optional("duration", duration);
    fields.Optional("durationRange", _duration);
    fields.Optional("durationData", _durationData);
    fields.Optional("startDelay", startDelay);
    fields.Optional("startDelayRange", _startDelay);
    fields.Optional("delayBetweenYoyo", delayBetweenYoyo);
    fields.Optional("delayBetweenYoyoRange", _delayBetweenYoyo);
    fields.Optional("delayBetweenCycles", delayBetweenCycles);
    fields.Optional("delayBetweenCyclesRange", _delayBetweenCycles);
    fields.Optional("loops", _loops);
    fields.Optional("isRelative", _isRelative);
    fields.Optional("destroyOnFinish", _destroyOnFinish);
    fields.Optional("ease", _ease);
    fields.Optional("playMode", _playMode);
    fields.Optional("onComplete", _onComplete);
    fields.Optional("curve", curve);
    fields.Optional("isFrom", _isFrom);
    fields.Optional("isLocal", _isLocal);
    fields.Optional("isRandomnessSupported", isRandomnessSupported);
    fields.Optional("isDurationDataMode", isDurationDataMode);
    fields.Optional("isIncremental", isIncremental);
    fields.Check("loops", _loops >= 1 || _loops == kForever, "must be at least 1, or -1 for ever");
    fields.Check("ease", _ease != Ease::Custom || !curve.IsEmpty(), "needs a curve when it is Custom");
    // Play is overloaded, so the cast picks the one without arguments.
    fields.Operation("Play", static_cast<DAnimation& (DAnimation::*)()>(&DAnimation::Play));
    fields.Operation("Restart", &DAnimation::Restart);
}

void DAnimation::OnEnable() {
    if (_playMode == AnimationPlayMode::PlayByScript) return;
    if (_currentTween.IsAlive()) {
        // The rewind has to come before ReInit, which kills this tween: the target is then back at
        // its start when the next one is built.
        _currentTween.Rewind();
        ReInit(true);
        _calculatedDuration = -1;
        _calculatedTo.reset();
    }
    Play();
}

DAnimation& DAnimation::Play() {
    return StartPlay(FinalStep::Play);
}

DAnimation& DAnimation::Restart() {
    return StartPlay(FinalStep::Restart);
}

// ReInit gets false so that a tween still playing is not cut off; InitAnimation lets it run out
// beside the new one.
DAnimation& DAnimation::Play(Vec3 endPoint) {
    return SetEndPoint(endPoint).ReInit(false).Play();
}

DAnimation& DAnimation::Play(Vec3 endPoint, const Tracked* owner, std::function<void()> onComplete) {
    DAnimation& animation = Play(endPoint);
    // Each call with a callback adds one more subscription, and nothing here removes the earlier
    // ones.
    if (onComplete) animation.Completed.Add(owner, std::move(onComplete));
    return animation;
}

DAnimation& DAnimation::ReInit(bool killPrevious) {
    // With _plays at zero the next play counts as the first again, so the start delay and the
    // first-play hook apply once more, and a single-loop tween gets its completion callback.
    _plays = 0;
    OnReset();
    if (killPrevious) Kill();
    return InitAnimation();
}

DAnimation& DAnimation::InitAnimation() {
    // Cleared before CreateTween, which then draws a new duration; one given to SetDuration is
    // kept.
    if (!_isCustomDuration) _calculatedDuration = -1;
    // Cuts the old tween off from Tick, so that while it runs out only the new one raises the
    // event.
    _tickForwarding.Reset();
    // The old tween runs to its end, but nothing can play it again.
    if (_currentTween.IsPlaying()) {
        _currentTween.SetAutoKill(true);
    } else {
        _currentTween.Kill();
    }

    _currentTween = CreateTween().OnUpdate(&_tickForwarding, [this] { Tick.Raise(); });
    // Without auto-kill a finished tween stays alive, which lets later plays and the backward legs
    // of LoopRoutine use it again.
    _currentTween.SetRelative(_isRelative).SetAutoKill(false).Pause();
    if (_ease == Ease::Custom) {
        _currentTween.SetEase(curve);
    } else {
        _currentTween.SetEase(_ease);
    }
    if (_destroyOnFinish && _loops == 1) DestroyTargetLater();
    if (isIncremental) _currentTween.SetLoops(kForever, LoopType::Incremental);
    return *this;
}

void DAnimation::KillTo0() {
    _currentTween.Rewind();
    Kill();
}

void DAnimation::Kill() {
    // The member is emptied first, so whatever runs during the kill already finds no current
    // tween.
    std::exchange(_currentTween, {}).Kill();
}

DAnimation* DAnimation::Stop() {
    if (!_currentTween.IsAlive()) return nullptr;
    if (Draw(DelayBetweenCycles()) > 0) {
        _loopRoutine.Stop();
    } else {
        _currentTween.Pause();
    }
    return this;
}

DAnimation& DAnimation::SetTarget(Object* target) {
    _target = target;
    OnSetTarget();
    return *this;
}

// Shows in the next tween that is built; the present one keeps its length.
DAnimation& DAnimation::SetDuration(float seconds) {
    _isCustomDuration = true;
    _calculatedDuration = seconds;
    return *this;
}

// Applies to the current tween only: InitAnimation does not carry the type over to the next one.
DAnimation& DAnimation::SetUpdateType(UpdateType type) {
    if (!_currentTween.IsAlive()) throw std::logic_error("Cant set update type for tween if CurrentTween = null");
    _currentTween.SetUpdateType(type);
    return *this;
}

Object& DAnimation::Target() {
    if (!_target) _target = GetObject();
    return *_target;
}

float DAnimation::CalculatedDuration() {
    // A negative value means that nothing has been drawn yet.
    if (_calculatedDuration < 0) _calculatedDuration = Draw(Duration());
    return _calculatedDuration;
}

float DAnimation::CalculatedTo() {
    // An optional marks the undrawn state here, because a negative `to` is a valid value.
    if (!_calculatedTo) _calculatedTo = Draw(To());
    return *_calculatedTo;
}

// Adds the longest follow-up chain to its own duration, since follow-ups start together: 0.5 s
// followed by animations of 0.3 s and 1 s gives 1.5 s. Start delays and loops are not counted.
float DAnimation::ChainDuration() {
    // Animations that restart each other count once.
    if (_isMeasuringChain) return 0;
    const float own = CalculatedDuration();
    if (EnumerableSugar::IsNullOrEmpty(_onComplete)) return own;

    _isMeasuringChain = true;
    float longest = 0;
    for (DAnimation* followUp : _onComplete)
        if (followUp) longest = std::max(longest, followUp->ChainDuration());
    _isMeasuringChain = false;
    return own + longest;
}

Vec2 DAnimation::Duration() const {
    if (!isDurationDataMode) return RangeOf(duration, _duration);
    if (!_durationData) throw std::logic_error("No duration data provided!");
    return _durationData->Value();
}

float DAnimation::Draw(Vec2 range) const {
    // A fixed value takes no random number, so that a decoration leaves the game's own draws as they were.
    if (range.x == range.y) return range.x;
    return DMath::RandomFloat(Rng(), range);
}

int DAnimation::DrawWhole(Vec2 range) const {
    if (range.x == range.y) return static_cast<int>(range.x);
    return DMath::RandomInt(Rng(), range);
}

Vec3 DAnimation::TargetPosition() {
    return _isLocal ? Target().LocalPosition3() : Target().Position3();
}

void DAnimation::SetTargetPosition(Vec3 position) {
    _isLocal ? Target().SetLocalPosition3(position) : Target().SetPosition3(position);
}

Tween DAnimation::MoveTarget(Vec3 destination) {
    Object* target = &Target();
    const auto get = _isLocal ? &Object::LocalPosition3 : &Object::Position3;
    const auto set = _isLocal ? &Object::SetLocalPosition3 : &Object::SetPosition3;
    return TweenProperty(target, std::bind_front(get, target), std::bind_front(set, target), destination,
                         CalculatedDuration());
}

float DAnimation::EndOfFromTween(float current) {
    // A rewind leaves the target at the last tween's start. Ending there too would never show it again.
    const float end = _lastFromTween && current == _lastFromTween->x ? _lastFromTween->y : current;
    _lastFromTween = {CalculatedTo(), end};
    return end;
}

DAnimation& DAnimation::StartPlay(FinalStep finalStep) {
    // Drops a play that still waits out its start delay, so two quick calls lead to one start.
    _playRoutine.Stop();
    _playRoutine = StartRoutine(PlayRoutine(finalStep));
    return *this;
}

Routine DAnimation::PlayRoutine(FinalStep finalStep) {
    const bool first = IsJustBorn();
    if (first) OnBeforeFirstPlayAndInit();
    OnBeforePlayAndInit();
    // An inactive target ends the play here, before _plays counts it.
    if (!Target().IsActiveSelf()) co_return;
    if (first && HasStartDelay()) co_await Seconds(Draw(StartDelay()));

    if (!_currentTween.IsAlive() || _isRelative) InitAnimation();
    if (_plays == 0 && _loops == 1) _currentTween.OnComplete(this, &DAnimation::Finish);
    ++_plays;

    if (IsLooped()) {
        // Two loop routines at once would drive the same tween against each other.
        _loopRoutine.Stop();
        _loopRoutine = StartRoutine(LoopRoutine());
    } else if (finalStep == FinalStep::Restart) {
        _currentTween.Restart();
    } else {
        _currentTween.Play();
    }
}

// One pass is a leg there and a leg back, timed by waits and not by the tween's completion. With a
// duration of 0.5 s, 0.2 s between the legs and 0.3 s between cycles, a pass takes 1.5 s. The
// counter goes up by two, so _loops = 4 makes two passes.
Routine DAnimation::LoopRoutine() {
    for (_animationLoops = 0; _loops == kForever || _animationLoops < _loops;) {
        _currentTween.Restart();
        co_await Seconds(CalculatedDuration());
        co_await Seconds(Draw(DelayBetweenYoyo()));

        OnLoop();
        _currentTween.PlayBackwards();
        co_await Seconds(CalculatedDuration());

        _animationLoops += 2;
        if (_animationLoops == _loops && _destroyOnFinish) {
            Finish();
            DestroyTargetLater();
        }
        co_await Seconds(Draw(DelayBetweenCycles()));
    }
}

void DAnimation::Finish() {
    if (!EnumerableSugar::IsNullOrEmpty(_onComplete)) {
        for (DAnimation* followUp : _onComplete)
            if (followUp) followUp->Restart();
    }
    // Subscribers are told last, when the follow-ups have already been restarted.
    Completed.Raise();
}

void DAnimation::DestroyTargetLater() {
    // The time counts from this call: a duration of 0.5 s gives 0.6 s.
    Target().DestroyAfter(CalculatedDuration() + KILL_DELAY);
}

void GameplaySugar::PlayAll(std::span<const Ref<DAnimation>> animations) {
    for (const Ref<DAnimation>& animation : animations) animation->Play();
}

}  // namespace tumbleyard::Nox
