#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The base of the Sandbox's windows. Operations: Open, Close.
class BaseWindow : public Component {
public:
    void Describe(Fields& fields) override;

    // Does nothing while the window is blocked.
    virtual void Open();
    virtual void Close() { GetObject().SetActive(false); }
    virtual void Block() { _isBlocked = true; }
    virtual void Unlock() { _isBlocked = false; }

protected:
    bool _isBlocked = false;
};

}  // namespace tumbleyard::Sandbox
