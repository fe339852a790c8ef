/*
 * Keeps a number within a range and shows it as a share of that range, through the anchors of a
 * fill and a handle. Touches and code both end in SetValue, which raises the event only on a
 * change. A press is handled as a drag, so the value jumps to the finger as it comes down.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
    fields.Check("max", _max >= _min, "must not be below min");
    fields.Check("value", _value >= _min && _value <= _max, "must be from min to max");
}

void Slider::SetValue(float value) {
    // NaN is unequal even to itself, so it would count as a change on every call.
    if (std::isnan(value)) value = _min;
    value = Clamp(value, _min, _max);
    if (value == _value) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::SetMaxValue(float max) {
    _max = std::max(max, _min);
    // Needed because SetValue returns early when the value stays: at 4 of 10, a new maximum of 8
    // moves the handle from 0.4 to 0.5.
    ShowValue();
    SetValue(_value);
}

bool Slider::Listens() const {
    return _handle != nullptr;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Object* track = _handle ? _handle->GetObject().Parent() : nullptr;
    if (!track || event.FromKeys() || !Responds()) return;
    const Rect area = UiRect::AreaOf(track);
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, Use<Ui>().ToLocal(*track, event.position).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetAnchors({0, 0}, {share, 1});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

}  // namespace tumbleyard
