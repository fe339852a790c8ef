#pragma once

#include "platform/scene/ref.h"

namespace tumbleyard {
class Fields;
class Slider;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

// A `healthSlider`, and a `damageSlider` behind it that shows what has just been lost.
class TrailingBars {
public:
    void Describe(Fields& fields);

    void Show(float value, float maxValue);
    // Lets the trailing bar fall by this much.
    void CatchUp(float step);

    float MaxValue() const;
    // The last one shown.
    float Value() const { return _previousValue; }

private:
    Ref<Slider> _healthSlider;
    Ref<Slider> _damageSlider;
    float _previousValue = 0;
};

}  // namespace tumbleyard::Hailburst
