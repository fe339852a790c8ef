/*
 * Builds tween states and passes on the calls made through their handles. Each state is handed to
 * the world's Tweens, which owns it, while a handle holds just a Ref that it checks again on each
 * call. The functions for an object's place reduce to a getter, a setter and an end value in four
 * float channels, which one kind of state can animate. Settings return the handle so that calls
 * can be chained.
 */
#include "platform/tween/tween.h"

#include "platform/scene/component.h"
#include "platform/tween/tween_state.h"
#include "platform/tween/tweens.h"

namespace tumbleyard {
namespace {

// Keep takes ownership and gives back the base type; the cast restores the type constructed here,
// so that callers can set its own fields.
template <class State, class... Args>
State& Make(TweenOwner owner, Args&&... args) {
    return static_cast<State&>(
        owner.world.Get<Tweens>().Keep(std::make_unique<State>(owner, std::forward<Args>(args)...)));
}

// Gives null for a null state, a sequence or a delayed call, so settings that only a property
// tween has pass over those silently.
PropertyTween* AsProperty(TweenState* state) {
    return dynamic_cast<PropertyTween*>(state);
}

// The cast is unchecked. It holds because only Sequence calls this, after a null check, and its
// constructor makes a SequenceTween.
SequenceTween* AsSequence(TweenState* state) {
    return static_cast<SequenceTween*>(state);
}

// The object owns the tween, which is what lets both lambdas hold it by reference: they are not
// called once the owner is gone. A Vec2 of 3 and 4 travels as the channels 3, 4, 0, 0.
template <class T>
PropertyTween& MakePlaceTween(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return Make<PropertyTween>(
        &object, [&object, get] { return detail::ToChannels((object.*get)()); },
        [&object, set](detail::Channels value) { (object.*set)(detail::FromChannels<T>(value)); },
        detail::ToChannels(to), seconds);
}

Tween Turning(PropertyTween& tween, Turn turn) {
    tween.shortestTurn = turn == Turn::Shortest;
    return Tween(tween);
}

}  // namespace

TweenOwner::TweenOwner(const Component* component) : world(component->GetWorld()), thing(component) {}

TweenOwner::TweenOwner(const Object* object) : world(object->GetWorld()), thing(object) {}

Tween::Tween(TweenState& state) : _state(state) {}

// A state can still be reachable after its tween has ended, so a filled Ref is not enough and
// IsAlive is asked too. The other methods go through here before they touch _state.
TweenState* Tween::State() const {
    return _state && _state->IsAlive() ? _state.Get() : nullptr;
}

Event<>* Tween::UpdateEvent() const {
    return State() ? &_state->onUpdate : nullptr;
}

Event<>* Tween::CompleteEvent() const {
    return State() ? &_state->onComplete : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (PropertyTween* tween = AsProperty(State())) tween->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (PropertyTween* tween = AsProperty(State())) tween->curve = curve;
    // The stored curve is followed only under Ease::Custom, so a later SetEase with another ease
    // puts it out of use.
    return SetEase(Ease::Custom);
}

Tween Tween::SetDelay(float seconds) const {
    if (State()) _state->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* tween = State()) {
        // Any negative count means endless, and 0 becomes 1: -3 gives kForever, 0 plays once, 4
        // plays four times.
        tween->loops = count < 0 ? kForever : std::max(1, count);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::From(float value) const {
    // A single float fills all four channels, so From(0) on a scale tween starts both x and y at
    // 0.
    if (PropertyTween* tween = AsProperty(State())) tween->StartFrom(detail::ToChannels(value));
    return *this;
}

Tween Tween::From(Vec2 value) const {
    if (PropertyTween* tween = AsProperty(State())) tween->StartFrom(detail::ToChannels(value));
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    // A punch always counts from the value it finds.
    if (PropertyTween* tween = AsProperty(State())) tween->relative = relative || tween->punch;
    return *this;
}

Tween Tween::SetJump(float height, int count) const {
    if (PropertyTween* tween = AsProperty(State())) {
        tween->jumpHeight = height;
        tween->jumpCount = std::max(1, count);
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (State()) _state->realTime = realTime;
    return *this;
}

Tween Tween::SetUpdateType(UpdateType type) const {
    if (State()) _state->updateType = type;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (State()) _state->autoKill = autoKill;
    return *this;
}

bool Tween::IsPlaying() const {
    return State() && _state->IsPlaying();
}

bool Tween::IsComplete() const {
    return State() && _state->IsComplete();
}

void Tween::Play() const {
    if (State()) _state->Play(false);
}

void Tween::PlayBackwards() const {
    if (State()) _state->Play(true);
}

void Tween::Pause() const {
    if (State()) _state->Pause();
}

void Tween::Restart() const {
    if (State()) _state->Restart();
}

void Tween::Rewind() const {
    if (State()) _state->Rewind();
}

void Tween::Complete() const {
    // An endless tween has no total length to seek to, and one that is already complete must not
    // run its completion callbacks a second time.
    if (State() && _state->loops != kForever && !_state->IsComplete())
        _state->Seek(_state->TotalSeconds(), TweenState::Callbacks::Run);
}

void Tween::Kill() const {
    if (State()) _state->Kill();
}

Sequence::Sequence(TweenOwner owner) : Tween(Make<SequenceTween>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Both tweens must be alive; otherwise the sequence stays as it was and the chain goes on.
    if (State() && tween.State()) AsSequence(State())->Append(*tween.State());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (State() && tween.State()) AsSequence(State())->Join(*tween.State());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (State()) AsSequence(State())->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    // The action becomes a delayed call of zero length with the sequence's own owner. If the
    // sequence is gone, no call is made at all, so the action cannot run on its own outside it.
    return State() ? Append(DelayedCall(State()->Owner(), 0, std::move(action))) : *this;
}

Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> action) {
    // A plain TweenState has a length but changes no value; the action is simply its completion
    // handler. Tying the handler to owner.thing keeps it from running after the owner is gone.
    return Tween(Make<TweenState>(owner, seconds)).SetRealTime().OnComplete(owner.thing, std::move(action));
}

Tween TweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenProperty(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

void KillTweens(TweenOwner owner) {
    owner.world.Get<Tweens>().KillOwnedBy(owner.thing);
}

Tween TweenMove(Object& object, Vec2 to, float seconds) {
    return Tween(MakePlaceTween(object, &Object::Position, &Object::SetPosition, to, seconds));
}

Tween TweenLocalMove(Object& object, Vec2 to, float seconds) {
    return Tween(MakePlaceTween(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds));
}

Tween TweenLocalY(Object& object, float to, float seconds) {
    return TweenProperty(
        &object, [&object] { return object.LocalPosition().y; },
        [&object](float y) {
            // Reads x afresh at each step, so that something else can move the object sideways
            // while this tween runs.
            object.SetLocalPosition({object.LocalPosition().x, y});
        },
        to, seconds);
}

Tween TweenRotation(Object& object, float degrees, float seconds, Turn turn) {
    return Turning(MakePlaceTween(object, &Object::Rotation, &Object::SetRotation, degrees, seconds), turn);
}

Tween TweenLocalRotation(Object& object, float degrees, float seconds, Turn turn) {
    return Turning(MakePlaceTween(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds), turn);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
    return Tween(MakePlaceTween(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds));
}

Tween TweenScale(Object& object, float to, float seconds) {
    return TweenScale(object, Vec2(to), seconds);
}

Tween TweenPunchScale(Object& object, float amount, float seconds, int vibrato, float elasticity) {
    PropertyTween& tween = MakePlaceTween(object, &Object::LocalScale, &Object::SetLocalScale, Vec2(amount), seconds);
    // Turns swings a second into a whole number of swings for the full length, rounded down but at
    // least 1: a vibrato of 10 gives 3 swings over 0.35 seconds, and 1 over 0.05.
    tween.punch = {std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds)), Clamp01(elasticity)};
    // Vec2(amount) above is the size of the swell, not a scale to end at, so it has to count from
    // the scale found at the start.
    return Tween(tween).SetRelative();
}

// TweenProperty in the header ends here, which lets that template work without the definition of
// PropertyTween.
Tween detail::TweenChannels(TweenOwner owner, std::function<Channels()> get, std::function<void(Channels)> set,
                            Channels to, float seconds) {
    return Tween(Make<PropertyTween>(owner, std::move(get), std::move(set), to, seconds));
}

}  // namespace tumbleyard
