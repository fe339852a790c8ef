#pragma once

#include "platform/ui/listener_set.h"
#include "platform/ui/pointer_listeners.h"

namespace tumbleyard {

class Ui;

// The hold that one finger, or one set of keys, has on the UI from going down until letting go.
class Press {
public:
    // True from Begin to End, when there was anything to press or drag.
    bool IsHeld() const { return _held; }
    const PointerEvent& LastEvent() const { return _event; }
    Object* Target() const { return _pressed.Target(); }

    void Begin(Object* hit, const PointerEvent& event);
    // A drag that is not on the pressed object begins `threshold` pixels from where the finger came down.
    void Move(const PointerEvent& event, float threshold);
    void Click();
    // Clicks when `hit` still leads to the pressed object.
    void End(const PointerEvent& event, Object* hit);
    void Cancel();
    void CancelIfHidden(Ui& ui);

private:
    PointerEvent Cancelled() const;

    ListenerSet<PressListener> _pressed;
    ListenerSet<DragListener> _dragged;
    PointerEvent _event;
    Vec2 _start;
    bool _held = false;
    bool _dragging = false;
};

}  // namespace tumbleyard
