/*
 * Clamps a value to 0 through 100 and shows the same number as text and on the slider.
 */
#include "core/widgets/progress_bar.h"

#include <fmt/core.h>

#include "platform/content/fields.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace tumbleyard::Core {

void ProgressBar::Describe(Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("text", _text);
}

void ProgressBar::SetValue(float value) {
    const float clamped = Clamp(value, 0, _maxValue);
    // The sign comes first: 42.5 reads %42.5.
    _text->SetText(fmt::format("%{}", clamped));
    _slider->SetValue(clamped);
}

}  // namespace tumbleyard::Core
