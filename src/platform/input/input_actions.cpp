/*
 * Turns held keys into action values and raises events when a value leaves zero or returns to it.
 * In the input phase Refresh reads the keys of the actions and hands each result to SetValue,
 * which compares it with the value before. Enable only sets a flag, so it shows at the next
 * Refresh, while Disable refreshes at once and so cancels pressed actions.
 */
#include "platform/input/input_actions.h"

#include <stdexcept>

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace tumbleyard {

void InputAction::SetValue(Vec2 value) {
    const bool wasPressed = IsPressed();
    // Stored before raising, so that a subscriber reads the new value.
    _value = value;
    if (IsPressed() != wasPressed) (wasPressed ? Cancelled : Started).RaiseGuarded();
}

InputActionMap::InputActionMap(World& world, std::string name) : _input(world.Get<Input>()), _name(std::move(name)) {
    world.On(Phase::Input).Add(this, &InputActionMap::Refresh);
}

InputAction& InputActionMap::AddButton(std::string name, Key key) {
    return AddDirection(std::move(name), Key::None, Key::None, Key::None, key);
}

InputAction& InputActionMap::AddDirection(std::string name, Key up, Key down, Key left, Key right) {
    InputAction& action = _actions.emplace_back();
    action._name = std::move(name);
    action._up = up;
    action._down = down;
    action._left = left;
    action._right = right;
    return action;
}

InputAction& InputActionMap::Action(std::string_view name) {
    for (InputAction& action : _actions) {
        if (action._name == name) return action;
    }
    throw std::invalid_argument("The action map " + _name + " has no action " + std::string(name));
}

void InputActionMap::Disable() {
    _enabled = false;
    Refresh();
}

void InputActionMap::Refresh() {
    const auto held = [this](Key key) { return _enabled && _input.KeyHeld(key) ? 1.f : 0.f; };
    // A subscriber may add actions, or put an end to the map.
    const Lifetime life = Life();
    for (size_t i = 0; life.IsAlive() && i < _actions.size(); ++i) {
        InputAction& action = _actions[i];
        // Opposite keys cancel out, and right with up gives (1, 1), scaled to about (0.71, 0.71).
        action.SetValue(Normalized({held(action._right) - held(action._left), held(action._up) - held(action._down)}));
    }
}

}  // namespace tumbleyard
