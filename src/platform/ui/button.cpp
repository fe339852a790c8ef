/*
 * Raises onClick for a click that Control accepts, so a button that does not respond neither
 * sounds nor raises anything.
 */
#include "platform/ui/button.h"

#include "platform/content/fields.h"
#include "platform/ui/image.h"

namespace tumbleyard {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptClick()) OnClick.Raise();
}

Image* Button::GetImage() const {
    return GetObject().FindInChildren<Image>(Among::All);
}

}  // namespace tumbleyard
