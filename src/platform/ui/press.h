#pragma once

#include <optional>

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

    // `place` is where the pressed object lay on the screen. A finger let go there still clicks it, though the object
    // has moved or shrunk away from under it since.
    void Begin(Object* hit, const PointerEvent& event, std::optional<Rect> place = std::nullopt);
    // A drag that is not on the pressed object begins `threshold` pixels from where the finger came down.
    void Move(const PointerEvent& event, float threshold);
    void Click();
    // Clicks when `hit` leads to the pressed object, or the finger is let go where that lay when pressed.
    void End(const PointerEvent& event, Object* hit);
    void Cancel();
    // Lets go of the pressed object once it is hidden or switched off. Where a stick was let go of is kept in mind, for
    // TakeUpIfShown.
    void CancelIfHidden(Ui& ui);
    // While the finger that hiding parted from a stick is still down: presses the stick that is shown there again, the
    // same one or one that has taken its place, once nothing lies over it, as though the finger came down on it now.
    void TakeUpIfShown(Ui& ui, const PointerEvent& event);
    // The finger is up, and takes up nothing any more.
    void Forget() { _letGoAt.reset(); }

private:
    PointerEvent Cancelled() const;
    static bool TakesUpAHeldFinger(const ListenerSet<PressListener>& listeners);

    ListenerSet<PressListener> _pressed;
    ListenerSet<DragListener> _dragged;
    PointerEvent _event;
    Vec2 _start;
    std::optional<Rect> _place;
    std::optional<Vec2> _letGoAt;
    // Whether what was pressed takes up a held finger, noted at the press, as it may be destroyed before it is let go.
    bool _stick = false;
    bool _held = false;
    bool _dragging = false;
};

}  // namespace tumbleyard
