#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/key.h"
#include "platform/scene/tracked.h"

namespace tumbleyard {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger during one frame. The mouse is a finger while its left button is held.
struct Touch {
    // From 0 to Input::kMaxFingers - 1; the same from the press to the release.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels from the bottom left, and how far that is from the last frame's position.
    Vec2 position;
    Vec2 delta;
    // The touch ended because it or the window's focus was lost: it lets go of things, but is no click.
    bool cancelled = false;
};

// What the player's hands do in this frame. It reads the same all through a frame, its fixed steps included, except
// that a key which has pressed a control stops reading as down once it has, and a touch that came down on the UI is
// the UI's alone from then on.
//
// A finger or key changes at most once a frame, and what comes faster waits its turn. So even the quickest tap is one
// frame of Began and then one of Ended, and a touch always ends in a frame of Ended.
class Input : public Tracked {
public:
    static constexpr int kMaxFingers = 10;

    Input();

    // In the order they came down, less those that the UI has taken. A touch is still listed in the frame in which it
    // ends.
    std::span<const Touch> Touches() const { return _freeTouches; }
    int TouchCount() const { return static_cast<int>(_freeTouches.size()); }
    const Touch* FindTouch(int finger) const;
    // Those that the UI has taken too: what the UI itself goes by.
    std::span<const Touch> AllTouches() const { return _touches; }

    // The pointer is the finger that came down while no other was down. Held includes the frame of Down, not of Up.
    // None of the three holds while the UI has taken that finger.
    bool PointerDown() const;
    bool PointerHeld() const;
    bool PointerUp() const;
    // Between presses, where the mouse hovers or the pointer last was.
    Vec2 PointerPosition() const { return _pointerPosition; }

    // Notches turned in this frame, positive away from the player. A touch screen and a wheel can be used in turn, so
    // zoom by pinch while two fingers are down and by wheel otherwise.
    float Wheel() const { return _wheel; }
    // The same as an axis, on which a notch is a tenth.
    float WheelAxis() const { return _wheel * 0.1f; }

    bool KeyDown(Key key) const { return Has(_keys, key) && !Has(_lastKeys, key) && !Has(_takenKeys, key); }
    bool KeyHeld(Key key) const { return Has(_keys, key); }
    bool KeyUp(Key key) const { return !Has(_keys, key) && Has(_lastKeys, key); }

    // Feeding, by the main loop, playtest and tests. What is fed shows from the next frame on.
    void PressFinger(int finger, Vec2 position);
    void MoveFinger(int finger, Vec2 position);
    void ReleaseFinger(int finger);
    void CancelFinger(int finger);
    void Hover(Vec2 position);
    void TurnWheel(float notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Cancels every touch and releases every key, as when the window loses the focus.
    void CancelAll();
    // The key went down to press a control, so what lies beneath does not also take it for a press of its own. It is
    // still held, and reads as down again only when next it goes down.
    void TakeKey(Key key);
    // The finger came down on the UI, which keeps its touch to the end: what lies beneath hears nothing of its moves or
    // release, even once the control it came down on has gone. It drops out of Touches() at once.
    void TakeFinger(int finger);

    // Takes in what was fed; the runtime calls it as a frame begins.
    void BeginFrame();

private:
    using KeySet = std::bitset<kKeyCount>;

    struct Change {
        enum class Kind { Press, Move, Release, Cancel, Hover, Wheel, KeyPress, KeyRelease, KeysRelease };
        Kind kind;
        int id = 0;
        Vec2 value;
    };

    static bool Has(const KeySet& keys, Key key) { return keys[static_cast<size_t>(key)]; }
    void FeedFinger(Change::Kind kind, int finger, Vec2 position = {});
    void FeedKey(Change::Kind kind, Key key);
    // False when the change has to wait for the next frame.
    bool Apply(const Change& change);
    bool ApplyToFinger(const Change& change);
    bool ApplyToKeys(const KeySet& keys);
    void ListFreeTouches();

    std::vector<Change> _waiting;
    std::vector<Touch> _touches;
    std::vector<Touch> _freeTouches;
    std::bitset<kMaxFingers> _takenFingers;
    int _pointerFinger = -1;
    Vec2 _pointerPosition;
    float _wheel = 0;
    KeySet _keys;
    KeySet _lastKeys;
    KeySet _takenKeys;
};

}  // namespace tumbleyard
