/*
 * Turns reports of fingers, mouse and keys into a state that is read frame by frame. The feeding
 * methods only append to one queue; BeginFrame ages the last frame's state, then applies the queue
 * in order until a change has to wait, and leaves that change and those behind it for the next
 * frame. Touches live in one list, and a second list without those the UI has taken is rebuilt
 * from it. The pointer queries read the second list.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tumbleyard {

Input::Input() {
    constexpr size_t kBusyFrame = 64;
    _waiting.reserve(kBusyFrame);
    _touches.reserve(kMaxFingers);
    _freeTouches.reserve(kMaxFingers);
}

const Touch* Input::FindTouch(int finger) const {
    const auto found = std::ranges::find(_freeTouches, finger, &Touch::finger);
    return found == _freeTouches.end() ? nullptr : &*found;
}

bool Input::PointerDown() const {
    const Touch* pointer = FindTouch(_pointerFinger);
    return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() const {
    const Touch* pointer = FindTouch(_pointerFinger);
    return pointer && pointer->phase != TouchPhase::Ended;
}

bool Input::PointerUp() const {
    const Touch* pointer = FindTouch(_pointerFinger);
    return pointer && pointer->phase == TouchPhase::Ended;
}

void Input::PressFinger(int finger, Vec2 position) {
    FeedFinger(Change::Kind::Press, finger, position);
}

void Input::MoveFinger(int finger, Vec2 position) {
    FeedFinger(Change::Kind::Move, finger, position);
}

void Input::ReleaseFinger(int finger) {
    FeedFinger(Change::Kind::Release, finger);
}

void Input::CancelFinger(int finger) {
    FeedFinger(Change::Kind::Cancel, finger);
}

void Input::Hover(Vec2 position) {
    _waiting.push_back({.kind = Change::Kind::Hover, .value = position});
}

void Input::TurnWheel(float notches) {
    _waiting.push_back({.kind = Change::Kind::Wheel, .value = {0, notches}});
}

void Input::PressKey(Key key) {
    FeedKey(Change::Kind::KeyPress, key);
}

void Input::ReleaseKey(Key key) {
    FeedKey(Change::Kind::KeyRelease, key);
}

// Goes through the queue like other input, so it takes effect after what was fed earlier. Cancels
// for fingers that are not down are dropped when applied.
void Input::CancelAll() {
    for (int finger = 0; finger < kMaxFingers; ++finger) CancelFinger(finger);
    _waiting.push_back({.kind = Change::Kind::KeysRelease});
}

void Input::TakeKey(Key key) {
    if (key != Key::None && static_cast<size_t>(key) < kKeyCount) _takenKeys.set(static_cast<size_t>(key));
}

void Input::TakeFinger(int finger) {
    if (finger < 0 || finger >= kMaxFingers || _takenFingers[finger]) return;
    _takenFingers.set(finger);
    ListFreeTouches();
}

void Input::ListFreeTouches() {
    _freeTouches.clear();
    for (const Touch& touch : _touches)
        if (!_takenFingers[touch.finger]) _freeTouches.push_back(touch);
}

void Input::FeedFinger(Change::Kind kind, int finger, Vec2 position) {
    if (finger < 0 || finger >= kMaxFingers) throw std::out_of_range("There is no finger " + std::to_string(finger));
    _waiting.push_back({kind, finger, position});
}

void Input::FeedKey(Change::Kind kind, Key key) {
    if (key != Key::None && static_cast<size_t>(key) < kKeyCount) _waiting.push_back({kind, static_cast<int>(key)});
}

void Input::BeginFrame() {
    // A lifted pointer finger is forgotten here, after its frame of Ended. Fingers still down do
    // not inherit the role: -1 matches none of them, and a new pointer needs a press that finds
    // the list empty.
    const auto pointer = std::ranges::find(_touches, _pointerFinger, &Touch::finger);
    if (pointer != _touches.end() && pointer->phase == TouchPhase::Ended) _pointerFinger = -1;
    std::erase_if(_touches, [this](const Touch& touch) {
        const bool ended = touch.phase == TouchPhase::Ended;
        if (ended) _takenFingers.reset(touch.finger);
        return ended;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // KeyDown and KeyUp compare against this copy, so it has to be taken before the queue changes
    // _keys.
    _lastKeys = _keys;
    _takenKeys.reset();
    _wheel = 0;

    auto next = _waiting.begin();
    while (next != _waiting.end() && Apply(*next)) ++next;
    _waiting.erase(_waiting.begin(), next);
    ListFreeTouches();

    const auto moved = std::ranges::find(_touches, _pointerFinger, &Touch::finger);
    if (moved != _touches.end()) _pointerPosition = moved->position;
}

bool Input::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::Hover: _pointerPosition = change.value; return true;
        case Change::Kind::Wheel: _wheel += change.value.y; return true;
        case Change::Kind::KeyPress: return ApplyToKeys(KeySet(_keys).set(change.id));
        case Change::Kind::KeyRelease: return ApplyToKeys(KeySet(_keys).reset(change.id));
        case Change::Kind::KeysRelease: return ApplyToKeys({});
        default: return ApplyToFinger(change);
    }
}

bool Input::ApplyToFinger(const Change& change) {
    const auto touch = std::ranges::find(_touches, change.id, &Touch::finger);
    const bool isPress = change.kind == Change::Kind::Press;
    if (touch == _touches.end()) {
        // A move or release without a press has nothing to act on, and is used up rather than left
        // to block the queue.
        if (!isPress) return true;
        // Only just after the last finger has lifted does this one have to wait to become the pointer.
        if (!_touches.empty() &&
            std::ranges::ssize(_touches) == std::ranges::count(_touches, TouchPhase::Ended, &Touch::phase)) {
            return false;
        }
        if (_touches.empty()) _pointerFinger = change.id;
        _touches.push_back({.finger = change.id, .position = change.value});
        return true;
    }
    // After Ended in the same frame a new press waits until the old touch has been removed;
    // anything else is stale and dropped.
    if (touch->phase == TouchPhase::Ended) return !isPress;
    // Began has to last a full frame, so even a move waits.
    if (touch->phase == TouchPhase::Began) return false;

    if (isPress || change.kind == Change::Kind::Move) {
        if (change.value != touch->position) touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from 10 to 12 to 15 gives 2 + 3 = 5.
        touch->delta += change.value - touch->position;
        touch->position = change.value;
    } else {
        touch->phase = TouchPhase::Ended;
        touch->cancelled = change.kind == Change::Kind::Cancel;
    }
    return true;
}

bool Input::ApplyToKeys(const KeySet& keys) {
    // The first term holds the keys this change would flip, the second those already flipped in
    // this frame; a key in both has to wait. When Space is pressed and released between two
    // frames, the press applies, then the release finds Space in both terms and stays queued.
    if (((keys ^ _keys) & (_keys ^ _lastKeys)).any()) return false;
    _keys = keys;
    return true;
}

}  // namespace tumbleyard
