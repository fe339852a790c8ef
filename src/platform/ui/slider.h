#pragma once

#include "platform/ui/control.h"

namespace tumbleyard {

class UiRect;

// A value in a range, shown from left to right. With a handle the player can drag it; without, it is a progress bar.
//
// It moves the anchors of its fill and its handle, so each runs over the whole of its own parent.
//
// Fields: those of Control (feedback: none), fill and handle (paths of UiRects), min (0), max (1), value (0).
class Slider : public Control, public DragListener {
public:
    Slider() : Control(Feedback::None) {}
    void Describe(Fields& fields) override;
    void Awake() override { ShowValue(); }

    float Value() const { return _value; }
    // Keeps it within the range, and raises the event when that is a change.
    void SetValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);

    bool Listens() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

private:
    void ShowValue();

    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace tumbleyard
