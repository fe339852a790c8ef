/*
 * Changes a button's sprite and its pressability together through one helper. Activate and
 * Deactivate need the button that Awake looks up.
 */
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

void DisablingButton::Awake() {
    _button = GetObject().Get<Button>();
    // Starts pressable, whatever state the button had before.
    Activate();
}

void DisablingButton::SetPressable(bool isPressable) {
    // A button without an image still changes its pressability.
    if (Image* image = _button->GetImage()) image->SetSprite(isPressable ? _enabledSprite : _disabledSprite);
    _button->SetInteractable(isPressable);
}

}  // namespace tumbleyard::Core
