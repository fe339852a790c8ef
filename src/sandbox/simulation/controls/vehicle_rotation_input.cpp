/*
 * Turns presses of two buttons into one direction that others poll. The latest event wins: left
 * down gives 1, right down after it gives -1, and letting go of either gives 0.
 */
#include "sandbox/simulation/controls/vehicle_rotation_input.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void VehicleRotationInput::Describe(Fields& fields) {
    fields.Required("left", _left);
    fields.Required("right", _right);
}

void VehicleRotationInput::Start() {
    _left->OnDown.Add(this, [this] { _direction = 1; });
    _right->OnDown.Add(this, [this] { _direction = -1; });
    for (BaseButton* button : {_left, _right}) button->OnUp.Add(this, [this] { _direction = 0; });
}

}  // namespace tumbleyard::Sandbox
