#pragma once

#include "platform/ui/control.h"

namespace tumbleyard {

// A control that a click turns on and off.
//
// Fields: those of Control, isOn (false), check (an object that is active while it is on).
// A subclass that overrides Awake calls the one here too.
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;
    void Awake() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return _isOn; }
    // Raises the event when that is a change.
    void SetOn(bool on);
    // Flips it as a click does, with the click's sound, and only while it takes clicks.
    void Click();

    Event<bool> OnValueChanged;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Object> _check;
};

}  // namespace tumbleyard
