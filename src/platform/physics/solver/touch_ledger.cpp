/*
 * Compares the touches found since the last delivery with the pairs still open, and tells
 * listeners on both sides about enters, stays and exits. Open pairs are sorted by key for binary
 * search. Listeners may detach colliders or end other pairs in the middle of a delivery, so state
 * is updated before each call and attachment is checked again after it.
 */
#include "platform/physics/solver/touch_ledger.h"

#include <algorithm>

namespace tumbleyard {
namespace {

constexpr size_t kUsualTouches = 1024;
// Impacts in one step whose normals agree this well are the same impact, felt by two pieces of a collider.
constexpr float kSameNormal = 0.9f;

// Putting the smaller serial in the high half gives one key for both orders: 7 and 3, like 3 and
// 7, give 3 << 32 | 7.
uint64_t KeyOf(const Meeting& touch) {
    const uint64_t first = touch.first->Serial(), second = touch.second->Serial();
    return std::min(first, second) << 32 | std::max(first, second);
}

// EndDetached clears only the first pointer to cross out a touch, so only that one is tested for
// null.
bool AreAttached(const auto& pair) {
    return pair.first && pair.first->IsAttached() && pair.second->IsAttached();
}

bool IsGoing(const Object& object) {
    return object.IsDoomed() || (object.Parent() && IsGoing(*object.Parent()));
}

// The order of the calls must match the values of Stage, which Tell passes as an index.
void Call(ContactListener& listener, size_t stage, const Contact& contact) {
    constexpr std::array kCalls{&ContactListener::OnContactEnter, &ContactListener::OnContactStay,
                                &ContactListener::OnContactExit};
    (listener.*kCalls[stage])(contact);
}

void Call(TriggerListener& listener, size_t stage, const Contact& contact) {
    constexpr std::array kCalls{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                &TriggerListener::OnTriggerExit};
    (listener.*kCalls[stage])(contact.other);
}

}  // namespace

template <class Listener>
TouchLedger<Listener>::TouchLedger() {
    _found.reserve(kUsualTouches);
    _open.reserve(kUsualTouches);
}

template <class Listener>
auto TouchLedger<Listener>::PlaceOf(uint64_t key) -> typename std::vector<Pair>::iterator {
    return std::partition_point(_open.begin(), _open.end(), [key](const Pair& pair) { return pair.key < key; });
}

template <class Listener>
void TouchLedger<Listener>::Deliver(Stays stays) {
    ++_pass;
    for (const Meeting& touch : _found) {
        if (!AreAttached(touch)) continue;
        const uint64_t key = KeyOf(touch);
        // Stamping the pass marks a pair as still touching; pairs with an older stamp end below.
        if (const auto pair = PlaceOf(key); pair != _open.end() && pair->key == key) pair->foundInPass = _pass;
    }
    // Ends go first, so that a flag which Exit clears and Stay sets is true while anything still touches.
    EndWhere([this](const Pair& pair) { return pair.foundInPass != _pass; });
    for (const Meeting& touch : _found) {
        if (AreAttached(touch)) Continue(touch, stays);
    }
    _found.clear();
}

// The touch is taken by value, because EndDetached may clear the entry in the found list while
// this one is in use.
template <class Listener>
void TouchLedger<Listener>::Continue(Meeting touch, Stays stays) {
    const uint64_t key = KeyOf(touch);
    auto pair = PlaceOf(key);
    const bool isNew = pair == _open.end() || pair->key != key;
    if (isNew) pair = _open.insert(pair, {key, touch.first, touch.second, _pass, 0, {}});
    // The pair may have been opened with its colliders the other way round, so the normal is
    // flipped to compare like with like.
    const Vec2 normal = pair->first == touch.first ? touch.normal : -touch.normal;
    // A pair is told once per pass, except for an impact from a clearly different side: (0, 1) and
    // (1, 0) have a dot product of 0, below 0.9, and count twice.
    if (pair->toldInPass == _pass && !(touch.isImpact && Dot(normal, pair->normal) < kSameNormal)) return;
    pair->toldInPass = _pass;
    pair->normal = normal;

    // A new impact on a pair that is already open is told as another Enter, without an Exit
    // between.
    const bool begins = isNew || touch.isImpact;
    if (!begins && stays == Stays::Skip) return;
    // Keeps this pair open while its own listeners run. If they detach a collider, the pair ends
    // just after, once the key is cleared.
    _currentKey = key;
    TellBoth(begins ? Stage::Enter : Stage::Stay, touch);
    _currentKey = 0;
    if (!AreAttached(touch)) EndDetached();
}

template <class Listener>
void TouchLedger<Listener>::EndDetached() {
    for (Meeting& touch : _found) {
        if (!AreAttached(touch)) touch.first = nullptr;
    }
    EndWhere([this](const Pair& pair) { return !AreAttached(pair) && pair.key != _currentKey; });
}

template <class Listener>
template <class Condition>
void TouchLedger<Listener>::EndWhere(Condition hasEnded) {
    // A listener may end other pairs, so the search goes on from the key, not from the place.
    for (uint64_t key = 0;;) {
        const auto pair = std::find_if(PlaceOf(key), _open.end(), hasEnded);
        if (pair == _open.end()) return;
        const Meeting ended{pair->first, pair->second};
        key = pair->key;
        // The pair is erased before anyone is told, so a nested call cannot end it a second time.
        _open.erase(pair);
        TellBoth(Stage::Exit, ended);
    }
}

template <class Listener>
void TouchLedger<Listener>::TellBoth(Stage stage, const Meeting& touch) {
    Collider &first = touch.first->Owner(), &second = touch.second->Owner();
    Tell(stage, *touch.first, {first, second, touch.point, touch.normal, touch.relativeVelocity});
    Tell(stage, *touch.second, {second, first, touch.point, -touch.normal, -touch.relativeVelocity});
}

// Copies the audience first, as a listener may change it. The waiting list works as a stack: a
// nested call adds above this one's entries and shrinks back. It may also reallocate, so entries
// are reached by index.
template <class Listener>
void TouchLedger<Listener>::Tell(Stage stage, ColliderLink& link, const Contact& contact) {
    const Audience<Listener>& audience = link.Listeners<Listener>();
    const size_t bottom = _waiting.size();
    _waiting.insert(_waiting.end(), audience.begin(), audience.end());
    for (size_t i = bottom; i < _waiting.size(); ++i) {
        const Component* component = _waiting[i].first;
        if (!component) continue;
        const Object& object = component->GetObject();
        // An Exit still reaches inactive objects, unless they or a parent are doomed; other stages
        // need an active object.
        if (stage == Stage::Exit ? IsGoing(object) : !object.IsActive()) continue;
        Guarded(component, [&] { Call(*_waiting[i].second, static_cast<size_t>(stage), contact); });
    }
    _waiting.resize(bottom);
}

// The members are defined in this source file, so every listener type in use needs its
// instantiation here.
template class TouchLedger<ContactListener>;
template class TouchLedger<TriggerListener>;

}  // namespace tumbleyard
