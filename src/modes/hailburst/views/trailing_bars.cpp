/*
 * `Show` moves the health bar at once and the damage bar only on a gain; after a loss, repeated
 * `CatchUp` calls lower the damage bar until it meets the health bar.
 */
#include "modes/hailburst/views/trailing_bars.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/ui/slider.h"

namespace tumbleyard::Hailburst {

void TrailingBars::Describe(Fields& fields) {
    fields.Required("healthSlider", _healthSlider);
    fields.Required("damageSlider", _damageSlider);
}

void TrailingBars::Show(float value, float maxValue) {
    _healthSlider->SetMaxValue(maxValue);
    _damageSlider->SetMaxValue(maxValue);
    _healthSlider->SetValue(value);
    // A drop from 10 to 7 leaves the damage bar at 10, and `CatchUp(2)` then takes it to 8 and
    // next to 7, where the health bar's value stops it.
    if (value > _previousValue) _damageSlider->SetValue(value);
    _previousValue = value;
}

void TrailingBars::CatchUp(float step) {
    _damageSlider->SetValue(std::max(_damageSlider->Value() - step, _healthSlider->Value()));
}

float TrailingBars::MaxValue() const {
    return _healthSlider->MaxValue();
}

}  // namespace tumbleyard::Hailburst
