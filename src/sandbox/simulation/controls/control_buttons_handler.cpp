/*
 * Reads the three on-screen inputs. Each is optional, so the getters can return none and callers
 * have to check, as EntitiesToggleService does.
 */
#include "sandbox/simulation/controls/control_buttons_handler.h"

#include "platform/content/fields.h"
#include "platform/ui/joystick.h"
#include "sandbox/simulation/player/slide_input.h"

namespace tumbleyard::Sandbox {

void ControlButtonsHandler::Describe(Fields& fields) {
    fields.Optional("joystick", _joystick);
    fields.Optional("aimJoystick", _aimJoystick);
    fields.Optional("slideInput", _slideInput);
}

}  // namespace tumbleyard::Sandbox
