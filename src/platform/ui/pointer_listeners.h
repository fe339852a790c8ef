#pragma once

#include "platform/base/math.h"

// The interfaces that a component also derives from in order to hear of touches on the UI.
//
// A touch lands on the frontmost graphic that blocks raycasts. Each kind of event then goes to the nearest object, from
// that one upwards, that has an enabled listener of that kind, and there to all of them.

namespace tumbleyard {

// One finger, the mouse, or the keys of a KeyBinding.
struct PointerEvent {
    static constexpr int kKeys = -1;

    // The same from the press to the release.
    int finger = 0;
    // In pixels from the bottom left. Keys press the centre of their object.
    Vec2 position;
    Vec2 delta;
    // Where the direction keys point, at most 1 long.
    Vec2 keyDirection;
    // The press ends, but not because the player let go: the touch was lost, became a scroll, or its object was hidden.
    bool cancelled = false;

    bool FromKeys() const { return finger == kKeys; }
};

// Hears of presses. Every down is followed by an up, even when the listener has been hidden in between.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Right after the down of a key. After the up of a finger over the object, or over where it lay as the finger
    // came down: one that slid or shrank away from under a finger held still is clicked all the same.
    virtual void OnPointerClick(const PointerEvent&) {}
    // While false, presses go on to the objects above.
    virtual bool Listens() const { return true; }
    // Whether a finger still down, that hiding the object let go of, takes it up again once it, or one like it, is
    // shown in its place. A stick does, as it takes up keys still held; a button does not, so that no touch that came
    // down before a window opened over it can click it.
    virtual bool TakesUpAHeldFinger() const { return false; }

protected:
    ~PressListener() = default;
};

// Hears of drags. On the object that has the press, a drag begins with the first movement. On any other it begins
// after a few pixels, and takes the press away.
class DragListener {
public:
    // A finger has come down, and may go on to drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In each frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // While false, drags go on to the objects above.
    virtual bool Listens() const { return true; }

protected:
    ~DragListener() = default;
};

// Hears of the pointer coming over the object and leaving it, pressed or not.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual bool Listens() const { return true; }

protected:
    ~HoverListener() = default;
};

// Ranks its control against the others of its key binding's group, at the moment a key reaches more than one of them
// (see KeyBinding). Asked of the nearest object, from the binding's upwards, that has one.
class KeyRankListener {
public:
    // The highest goes first.
    virtual float KeyRank() const = 0;
    virtual bool Listens() const { return true; }

protected:
    ~KeyRankListener() = default;
};

// Hears of the wheel being turned over the object.
class WheelListener {
public:
    // Positive away from the player.
    virtual void OnWheel(float notches) = 0;
    virtual bool Listens() const { return true; }

protected:
    ~WheelListener() = default;
};

}  // namespace tumbleyard
