#pragma once

#include <algorithm>

#include "core/composition/lifecycle.h"
#include "modes/hailburst/composition/all_services.h"
#include "platform/base/math.h"

namespace tumbleyard::Hailburst {

enum class InputMode { Keyboard, Screen };

// What the player asks of the hero. A window that covers the controls deactivates it as it opens and activates it as
// it closes; while any such window is open, it asks nothing.
class IInputService : public Core::IInitializable, public Core::IActivable, public IService {
public:
    virtual Vec2 MoverAxis() const = 0;
    virtual bool IsJumpButtonPressDown() const = 0;
    virtual bool IsJumpButtonPress() const = 0;
    virtual bool IsJumpButtonPressUp() const = 0;
};

// The windows open over the controls. They open and close in any order, and the controls come back with the last.
class WindowHolds {
public:
    void Open() { ++_open; }
    // Whether none is left open.
    bool Close() {
        _open = std::max(_open - 1, 0);
        return _open == 0;
    }

private:
    int _open = 0;
};

}  // namespace tumbleyard::Hailburst
