/*
 * Hooks the button on the same object to a screen's Activate, once, on waking; without a screen
 * the button stays unwired.
 */
#include "core/screens/activate_screen_on_pressed.h"

#include "core/screens/screen.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Core {

void ActivateScreenOnPressed::Describe(Fields& fields) {
    fields.Optional("screen", _screen);
}

void ActivateScreenOnPressed::Awake() {
    if (_screen) GetObject().Get<Button>().OnClick.Add(_screen.Get(), &Screen::Activate);
}

}  // namespace tumbleyard::Core
