/*
 * Keeps a state that an accepted click flips. SetOn updates the check object before it raises the
 * event, so listeners find both in step, and setting the same state again does nothing.
 */
#include "platform/ui/toggle.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("check", _check);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    Click();
}

void Toggle::Click() {
    if (AcceptClick()) SetOn(!_isOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    ShowState();
    OnValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (_check) _check->SetActive(_isOn);
}

}  // namespace tumbleyard
