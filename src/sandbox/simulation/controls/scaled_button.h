#pragma once

#include "platform/tween/tween.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

// A button whose picture pops in and out. Fields: visual (the child that holds its graphics), and its base's.
class ScaledButton : public BaseButton {
public:
    void Describe(Fields& fields) override;

    // Both are ignored while the button is blocked.
    virtual void Show();
    virtual void Hide();
    void Block() { _block = true; }
    void Unlock() { _block = false; }
    // Hides it at once, blocked or not.
    void DisableVisual() { _visual->SetActive(false); }
    bool IsShown() const { return _visual->IsActiveSelf(); }

private:
    Ref<Object> _visual;
    Tween _tween;
    bool _block = false;
};

// The control buttons, which the container tells apart by their classes.
class DropWeaponButton : public ScaledButton {};
class ExitCharacterButton : public ScaledButton {};
class ExitVehicleButton : public ScaledButton {};
class JumpButton : public ScaledButton {};

}  // namespace tumbleyard::Sandbox
