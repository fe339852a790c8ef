#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Slider;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// Shows a percentage as a label and on a slider that runs from 0 to 100.
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;
    void SetValue(float value);

private:
    static constexpr float _maxValue = 100;

    Ref<Slider> _slider;
    Ref<Text> _text;
};

}  // namespace tumbleyard::Core
