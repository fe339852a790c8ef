#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The base of the Sandbox's windows. Operations: Open, Close.
//
// Fields: hideWhileOpen (objects put away while the window is shown, such as the controls of the level under it; those
// that were shown come back when it goes).
class BaseWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Does nothing while the window is blocked.
    virtual void Open();
    virtual void Close() { GetObject().SetActive(false); }
    virtual void Block() { _isBlocked = true; }
    virtual void Unlock() { _isBlocked = false; }

protected:
    bool _isBlocked = false;

private:
    std::vector<Ref<Object>> _hideWhileOpen;
    std::vector<Ref<Object>> _hidden;
};

}  // namespace tumbleyard::Sandbox
