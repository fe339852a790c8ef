#include "platform/ui/press.h"

#include "platform/ui/ui.h"

namespace tumbleyard {

void Press::Begin(Object* hit, const PointerEvent& event, std::optional<Rect> place) {
    _hidden = nullptr;
    _event = event;
    _start = event.position;
    _place = place;
    _dragging = false;
    _pressed.Gather(hit);
    _dragged.Gather(hit);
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
    const bool over = Target() && (ListenerSet<PressListener>::TargetOf(hit) == Target() ||
                                   (_place && _place->Contains(event.position)));
    _event = event;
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
    const Object* holder = Target() ? Target() : _dragged.Target();
    const bool enabled = Target() ? _pressed.IsAnyEnabled() : _dragged.IsAnyEnabled();
    if (enabled && ui.IsTouchable(*holder)) return;
    Object* const pressed = Target();
    const bool takesUp = _pressed.AnyAlive([](const PressListener& listener) { return listener.TakesUpAHeldFinger(); });
    Cancel();
    if (takesUp) _hidden = pressed;
}

void Press::TakeUpIfShown(Ui& ui, const PointerEvent& event) {
    if (_held || !_hidden || !ui.IsTouchable(*_hidden)) return;
    if (ListenerSet<PressListener>::TargetOf(_hidden.Get()) != _hidden) return;
    const std::optional<Rect> rect = ui.ScreenRect(*_hidden);
    const Object* front = rect ? ui.Raycast(rect->Centre()) : nullptr;
    if (!front || !front->IsWithin(*_hidden)) return;
    Begin(_hidden.Get(), event);
}

PointerEvent Press::Cancelled() const {
    PointerEvent event = _event;
    event.cancelled = true;
    return event;
}

}  // namespace tumbleyard
