/*
 * Carries a tween along its timeline and puts the result on show. Advance uses up the delay and
 * turns the remaining time into a position, Seek splits that into a loop and a time within it, and
 * Show writes a property or moves the tweens of a sequence. A sequence seeks its tweens directly,
 * so their own delay and playing state play no part there. Moves with Callbacks::Skip raise no
 * events and kill nothing.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tumbleyard {
namespace {

// Frame lengths do not add up exactly, and a tween should not need a frame more for the difference.
constexpr double kRoundingSeconds = 1e-5;
// A sequence at this time has reached none of its tweens, not even those that start at 0.
constexpr double kBeforeStart = -1;

}  // namespace

TweenState::TweenState(TweenOwner owner, float seconds)
    : _duration(std::max(0.f, seconds)), _owner(owner), _ownerLife(owner.thing->Life()) {}

std::string TweenState::Whereabouts() const {
    return _ownerLife.IsAlive() ? _owner.thing->Whereabouts() : std::string();
}

double TweenState::TotalSeconds() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : _duration * loops;
}

void TweenState::Advance(double seconds) {
    if (_backwards) {
        _playing = _position - seconds > kRoundingSeconds;
        Seek(_playing ? _position - seconds : 0, Callbacks::Run);
        return;
    }
    // What the delay leaves of a step moves the tween: with a delay of 0.5, 0.4 waited and a step
    // of 0.25, 0.1 is waited and 0.15 played.
    const double waiting = std::clamp(delay - _waited, 0.0, seconds);
    _waited += waiting;
    if (_waited + kRoundingSeconds < delay) return;
    const double position = _position + seconds - waiting;
    Seek(position + kRoundingSeconds >= TotalSeconds() ? TotalSeconds() : position, Callbacks::Run);
}

void TweenState::Seek(double position, Callbacks callbacks) {
    const bool wasComplete = _complete;
    const bool atEnd = position >= TotalSeconds();
    _position = position;
    _moved = true;
    // A tween without length is at its end wherever it is, but has not completed when it is merely put there.
    _complete = atEnd && (_duration > 0 || callbacks == Callbacks::Run);
    if (_complete) _playing = false;

    // The end belongs to the last loop. With length 2 and 3 loops, position 5 is loop 2 at time 1,
    // and position 6 is loop 2 at time 2, not loop 3 at 0.
    const int loop = atEnd ? loops - 1 : _duration > 0 ? static_cast<int>(position / _duration) : 0;
    const double time = atEnd ? _duration : position - loop * _duration;
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? _duration - time : time, loop, callbacks);
    if (callbacks == Callbacks::Skip) return;

    // Any of these calls may kill or restart this tween.
    if (IsAlive()) onUpdate.RaiseGuarded();
    if (IsAlive() && _complete && !wasComplete) onComplete.RaiseGuarded();
    // Reads _complete again, so a restart from a callback keeps the tween. Nested ones stay, as
    // their sequence may rewind or repeat them.
    if (_complete && autoKill && !_nested) Kill();
}

void TweenState::Play(bool backwards) {
    _backwards = backwards;
    _playing = backwards ? _position > 0 : !_complete;
}

void TweenState::Rewind() {
    _playing = _backwards = false;
    _waited = delay;
    // A tween that never moved has nothing to hand back, and a seek would make it read its start
    // value too early.
    if (_moved) Seek(0, Callbacks::Skip);
}

void TweenState::Restart() {
    Rewind();
    _waited = 0;
    _playing = true;
}

void TweenState::NestIn(TweenState& sequence) {
    if (loops == kForever) throw std::invalid_argument("An endless tween cannot be part of a sequence");
    for (const TweenState* outer = &sequence; outer; outer = outer->_sequence)
        if (_nested || outer == this) throw std::invalid_argument("A tween can be in only one place of a sequence");
    _nested = true;
    _sequence = sequence;
}

PropertyTween::PropertyTween(TweenOwner owner, std::function<Channels()> get, std::function<void(Channels)> set,
                             Channels to, float seconds)
    : TweenState(owner, seconds), _get(std::move(get)), _set(std::move(set)), _end(to) {}

void PropertyTween::StartFrom(Channels value) {
    relative = false;
    Begin(value);
    _set(value);
}

void PropertyTween::Begin(Channels start) {
    _begun = true;
    _start = start;
    if (relative) {
        _end += start;
    } else if (shortestTurn) {
        // Moving the start lets the tween finish on the very angle asked for: if DeltaAngle gives
        // 20 from 350 to 10, it runs from -10 to 10.
        _start.x = _end.x - DeltaAngle(start.x, _end.x);
    }
}

float PropertyTween::Progress(float time) const {
    if (!punch) return ease == Ease::Custom && !curve.IsEmpty() ? curve.Evaluate(time) : Eased(ease, time);

    const auto swings = static_cast<float>(punch->swings);
    // Gives the first peak full strength. With 4 swings it comes at 0.125, where 0.875 / 0.875 is
    // 1; the next, at 0.375, has about 0.71, and the end has 0.
    const float strength = Clamp01((1 - time) / (1 - 0.5f / swings));
    const float swing = std::sin(kPi * swings * time) * strength;
    return swing < 0 ? swing * punch->elasticity : swing;
}

void PropertyTween::Show(double time, int loop, Callbacks callbacks) {
    if (!_begun) Begin(_get());
    // Without length, a run lands on the end value and a silent move on the start.
    const float withoutLength = callbacks == Callbacks::Run ? 1 : 0;
    const float progress = Progress(_duration > 0 ? static_cast<float>(time / _duration) : withoutLength);

    Channels value = progress == 1 ? _end : _start + (_end - _start) * progress;
    if (loopType == LoopType::Incremental) value += (_end - _start) * static_cast<float>(loop);
    if (jumpCount > 0) {
        const float arc = glm::fract(Clamp01(progress) * static_cast<float>(jumpCount));
        value.y += jumpHeight * 4 * arc * (1 - arc);
    }
    _set(value);
}

void SequenceTween::Append(TweenState& tween) {
    _lastAppendedAt = _duration;
    Join(tween);
}

void SequenceTween::Join(TweenState& tween) {
    tween.NestIn(*this);
    // Fixed here, so delay, length and loops must be set before the tween is added. Appended at 1
    // second, a delay of 0.5 and a length of 2 give 1.5 to 3.5.
    const double start = _lastAppendedAt + tween.delay;
    _entries.push_back({tween, start, start + tween.TotalSeconds()});
    _duration = std::max(_duration, _entries.back().end);
}

void SequenceTween::Show(double time, int loop, Callbacks callbacks) {
    // A frame that runs on into the next loop first finishes the one it leaves.
    const int left = std::exchange(_loop, loop);
    if (loop > left) {
        const bool yoyo = loopType == LoopType::Yoyo;
        // With length 2, a step from 1.9 to 2.1 goes to 2, rewinds everything, then goes to 0.1. A
        // yoyo turns round where it is, so nothing is rewound.
        MoveTo(yoyo && left % 2 == 1 ? 0 : _duration, callbacks);
        if (!yoyo) MoveTo(kBeforeStart, Callbacks::Skip);
    }
    MoveTo(callbacks == Callbacks::Skip && time == 0 ? kBeforeStart : time, callbacks);
}

void SequenceTween::MoveTo(double time, Callbacks callbacks) {
    // Later tweens are undone last to first, so that each hands back the value it found.
    for (size_t i = _entries.size(); i-- > 0;) {
        TweenState* tween = _entries[i].tween;
        if (time < _entries[i].start && std::exchange(_entries[i].reached, false) && tween && tween->IsAlive())
            tween->Seek(0, Callbacks::Skip);
    }
    // By index, because a callback may append.
    for (size_t i = 0; i < _entries.size(); ++i) {
        // A copy, since a callback that appends may move the entries in memory.
        const auto [tween, start, end, reached] = _entries[i];
        if (time < start || !tween || !tween->IsAlive() || (time >= end && tween->IsComplete())) continue;
        _entries[i].reached = true;
        tween->Seek(time >= end ? tween->TotalSeconds() : time - start, callbacks);
    }
}

}  // namespace tumbleyard
