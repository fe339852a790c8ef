#pragma once

#include <vector>

#include "platform/input/key.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class Input;

// Keys that press the pointer listeners on its object, while the object is shown and its centre is not covered.
//
//     KeyBinding: {keys: [Space]}                                              # a button
//     KeyBinding: {up: [W], down: [S], left: [A, Left], right: [D, Right]}     # a joystick
class KeyBinding : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    bool IsHeld(const Input& input) const;
    // Whether one of `keys` went down in this frame.
    bool WasStruck(const Input& input) const;
    const std::vector<Key>& Keys() const { return _keys; }
    // At most 1 long.
    Vec2 Direction(const Input& input) const;

private:
    std::vector<Key> _keys;
    std::vector<Key> _up;
    std::vector<Key> _down;
    std::vector<Key> _left;
    std::vector<Key> _right;
};

}  // namespace tumbleyard
