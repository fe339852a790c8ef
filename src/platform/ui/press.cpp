/*
 * Follows one finger or set of keys from coming down to letting go, with one set of listeners that
 * are pressed and one that are dragged. Begin gathers both from the object hit, Move decides when
 * the press turns into a drag, and End tells them of the release and empties both sets. The last
 * event is kept, so that a cancel or a click can be sent without a new one.
 */
#include "platform/ui/press.h"

#include "platform/ui/ui.h"

namespace tumbleyard {

void Press::Begin(Object* hit, const PointerEvent& event, std::optional<Rect> place) {
    _letGoAt.reset();
    _event = event;
    _start = event.position;
    _place = place;
    _dragging = false;
    _pressed.Gather(hit);
    _dragged.Gather(hit);
    _stick = TakesUpAHeldFinger(_pressed);
    // Keys cannot scroll what lies around their control.
    if (event.FromKeys() && _dragged.Target() != _pressed.Target()) _dragged.Clear();
    _held = _pressed.Target() || _dragged.Target();
    _dragged.Tell(&DragListener::OnGrab, event);
    _pressed.Tell(&PressListener::OnPointerDown, event);
}

void Press::Move(const PointerEvent& event, float threshold) {
    _event = event;
    if (!_dragged.Target()) return;
    if (!_dragging) {
        // For a button inside a scrolling list, the finger has to travel the threshold first; the
        // button then gets a cancelled release and is not clicked. Where one object is both
        // pressed and dragged, the drag begins with the first move.
        if (_dragged.Target() != _pressed.Target()) {
            if (Distance(event.position, _start) < threshold) return;
            _pressed.Tell(&PressListener::OnPointerUp, Cancelled());
            _pressed.Clear();
        }
        _dragging = true;
        _dragged.Tell(&DragListener::OnBeginDrag, event);
    }
    _dragged.Tell(&DragListener::OnDrag, event);
}

void Press::Click() {
    if (_pressed.IsAnyEnabled()) _pressed.Tell(&PressListener::OnPointerClick, _event);
}

void Press::End(const PointerEvent& event, Object* hit) {
    // Worked out before the sets are cleared. Without a target nothing counts as over, as two
    // nulls would compare equal.
    const bool over = Target() && (ListenerSet<PressListener>::TargetOf(hit) == Target() ||
                                   (_place && _place->Contains(event.position)));
    _event = event;
    // Cleared before the listeners are told, so that a Cancel coming from one of them does not end
    // the press twice.
    _held = false;
    _pressed.Tell(&PressListener::OnPointerUp, event);
    if (over && !event.cancelled) Click();
    if (_dragging) _dragged.Tell(&DragListener::OnEndDrag, event);
    _pressed.Clear();
    _dragged.Clear();
}

void Press::Cancel() {
    if (_held) End(Cancelled(), nullptr);
}

void Press::CancelIfHidden(Ui& ui) {
    if (!_held) return;
    // Once a drag has taken over from the press, the dragged object alone decides whether the hold
    // goes on.
    const Object* holder = Target() ? Target() : _dragged.Target();
    const bool enabled = Target() ? _pressed.IsAnyEnabled() : _dragged.IsAnyEnabled();
    if (enabled && ui.IsTouchable(*holder)) return;
    const std::optional<Rect> place = _place;
    Cancel();
    if (_stick && place) _letGoAt = place->Centre();
}

void Press::TakeUpIfShown(Ui& ui, const PointerEvent& event) {
    if (_held || !_letGoAt) return;
    Object* hit = ui.Raycast(*_letGoAt);
    // Gathered into a set of its own, so that a failed try changes nothing and the next call can
    // try again.
    ListenerSet<PressListener> there;
    there.Gather(hit);
    if (TakesUpAHeldFinger(there)) Begin(hit, event, ui.ScreenRect(*there.Target()));
}

bool Press::TakesUpAHeldFinger(const ListenerSet<PressListener>& listeners) {
    return listeners.AnyAlive([](const PressListener& listener) { return listener.TakesUpAHeldFinger(); });
}

PointerEvent Press::Cancelled() const {
    PointerEvent event = _event;
    event.cancelled = true;
    return event;
}

}  // namespace tumbleyard
