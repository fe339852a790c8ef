#pragma once

#include <string>
#include <vector>

#include "platform/input/key.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class Input;

// Keys that press the pointer listeners on its object, while the object is shown and its centre is not covered.
//
// What covers a control from its keys is what takes touches there and is not itself a control bound to keys: a
// window's dimmer, a panel, a button that has no keys. A control bound to other keys that is drawn over it decides
// nothing. One bound to a key of its own covers it, so that one press of that key presses one of them.
//
// The bindings of one group are one choice. Of those that a struck key reaches, it presses only the one that ranks
// first: by the KeyRankListener on or above the binding's object where there is one, by `rank` otherwise, and the
// older object where two rank alike. Nor do they cover one another from the keys, though they share them.
//
//     KeyBinding: {keys: [Space]}                                              # a button
//     KeyBinding: {up: [W], down: [S], left: [A, Left], right: [D, Right]}     # a joystick
//     KeyBinding: {keys: [Escape], group: back, rank: 1}                       # goes back before a rank of 0 does
class KeyBinding : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    const std::string& Group() const { return _group; }
    // Higher goes first within the group.
    float Rank() const;
    // Whether a key is held that the two share.
    bool SharesHeldKey(const KeyBinding& other, const Input& input) const;
    // Whether the two are bound to any one key, whether for a press or a direction.
    bool SharesAnyKey(const KeyBinding& other) const;

    bool IsHeld(const Input& input) const;
    // Whether one of `keys` went down in this frame.
    bool WasStruck(const Input& input) const;
    const std::vector<Key>& Keys() const { return _keys; }
    // At most 1 long.
    Vec2 Direction(const Input& input) const;

private:
    std::string _group;
    float _rank = 0;
    std::vector<Key> _keys;
    std::vector<Key> _up;
    std::vector<Key> _down;
    std::vector<Key> _left;
    std::vector<Key> _right;
};

}  // namespace tumbleyard
