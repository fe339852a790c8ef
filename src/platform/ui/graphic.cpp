/*
 * Reads the color and raycast fields, and passes a changed preferred size on to the object's
 * UiRect, if it has one.
 */
#include "platform/ui/graphic.h"

#include "platform/content/fields.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}

void Graphic::OnPreferredSizeChanged() {
    if (UiRect* rect = GetObject().Find<UiRect>()) rect->OnContentChanged();
}

}  // namespace tumbleyard
