#pragma once

#include "core/composition/lifecycle.h"
#include "modes/hailburst/composition/all_services.h"
#include "platform/base/log.h"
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
    // Whether none is left open. A close that no open matches is a fault of its caller: the count would be off by one
    // from then on, and the controls would come back while a window is still up.
    bool Close() {
        if (_open == 0) {
            Log::Error("A window over the controls closed that had not opened");
            return true;
        }
        return --_open == 0;
    }

private:
    int _open = 0;
};

}  // namespace tumbleyard::Hailburst
