#pragma once

#include <deque>
#include <string>

#include "platform/base/math.h"
#include "platform/input/key.h"
#include "platform/scene/event.h"

namespace tumbleyard {

class Input;
class World;

// Something the player can do with keys: press a button, or point in a direction.
class InputAction {
public:
    // The direction that the held keys make, of length 1 or 0; a held button points right. Zero while disabled.
    Vec2 Value() const { return _value; }
    bool IsPressed() const { return _value != Vec2(); }

    // Raised as a frame begins, when the value leaves zero and when it comes back; disabling the map cancels too.
    Event<> Started;
    Event<> Cancelled;

private:
    friend class InputActionMap;
    void SetValue(Vec2 value);

    std::string _name;
    Key _up = Key::None;
    Key _down = Key::None;
    Key _left = Key::None;
    Key _right = Key::None;
    Vec2 _value;
};

// A named set of actions that is switched on and off as one. It starts disabled.
class InputActionMap : public Tracked {
public:
    InputActionMap(World& world, std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    InputAction& AddButton(std::string name, Key key);
    InputAction& AddDirection(std::string name, Key up, Key down, Key left, Key right);
    // Throws when there is no such action.
    InputAction& Action(std::string_view name);

    void Enable() { _enabled = true; }
    void Disable();

private:
    void Refresh();

    const Input& _input;
    std::string _name;
    std::deque<InputAction> _actions;
    bool _enabled = false;
};

}  // namespace tumbleyard
