#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/press.h"

namespace tumbleyard {

class KeyBinding;

// Turns each frame's touches, wheel and bound keys into calls of the pointer listeners.
class PointerRouter {
public:
    PointerRouter(World& world, Ui& ui) : _world(world), _ui(ui) {}

    void Route();
    // Does nothing for one that is known already. A binding is forgotten by itself.
    void Add(KeyBinding& binding);

private:
    struct BoundKeys {
        Ref<KeyBinding> binding;
        Press press;
        // Where the keys press in this frame; none while they are up or their control cannot be reached.
        std::optional<Vec2> point;
    };

    // A touch that comes down on the UI is the UI's to its end.
    void RouteTouch(Input& input, const Touch& touch);
    void RouteHover(const Input& input);
    void RouteKeys(Input& input);
    void RouteBinding(BoundKeys& keys, const Input& input);
    // The centre of the binding's object, when that is on the screen and nothing covers it from the keys.
    std::optional<Vec2> ReachablePoint(const KeyBinding& binding);
    // Whether the keys of the binding look past the object, which is not the binding's own (see KeyBinding).
    bool SeesPast(const Object& object, const KeyBinding& binding) const;
    // Of the bindings of one group that share a held key, only the first in rank keeps its point.
    void LeaveEachGroupToItsFirst(const Input& input);
    // Where the control that a touch lands on lies, the touched part included.
    std::optional<Rect> PlaceOf(Object* hit) const;

    World& _world;
    Ui& _ui;
    std::array<Press, Input::kMaxFingers> _fingers;
    ListenerSet<HoverListener> _hovered;
    ListenerSet<WheelListener> _wheeled;
    // Held by pointer because listeners may enable further bindings while one is being routed.
    std::vector<std::unique_ptr<BoundKeys>> _boundKeys;
    // The keys that pressed a button in this frame.
    std::vector<Key> _struckKeys;
};

}  // namespace tumbleyard
