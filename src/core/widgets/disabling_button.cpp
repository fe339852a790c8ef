#include "core/widgets/disabling_button.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace tumbleyard::Core {

void DisablingButton::Describe(Fields& fields) {
    fields.Required("enabledSprite", _enabledSprite);
    fields.Required("disabledSprite", _disabledSprite);
}

void DisablingButton::SetPressable(bool isPressable) {
    auto& button = GetObject().Get<Button>();
    if (Image* image = button.GetImage()) image->SetSprite(isPressable ? _enabledSprite : _disabledSprite);
    button.SetInteractable(isPressable);
}

}  // namespace tumbleyard::Core
