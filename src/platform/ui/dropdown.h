#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tumbleyard {

class Button;
class Text;

// A control that shows one of several options, and a list of them all when it is clicked.
//
// The list is drawn above everything else and hides all beneath it from touches and keys; a click anywhere outside it
// closes it, and so does Escape, choosing nothing.
//
// Fields: those of Control, options (texts), value (0), caption (the Text that shows the choice), list (an inactive
// object, as a rule with a ColumnLayout), item (a Button in the list with a Text on or below it, copied for each
// option).
class Dropdown : public Control {
public:
    void Describe(Fields& fields) override;
    void Awake() override { ShowValue(); }
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

    int Value() const { return _value; }
    // Keeps it among the options, and raises the event when that is a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool IsOpen() const { return _openList != nullptr; }

    Event<int> OnValueChanged;

private:
    void Open();
    void Close();
    void AddBlocker();
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Object> _list;
    Ref<Button> _item;
    Ref<Object> _openList;
};

}  // namespace tumbleyard
