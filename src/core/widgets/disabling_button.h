#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// Gives the button on its object one sprite while it can be pressed and another while it cannot.
class DisablingButton : public Component, public IActivable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void Activate() override { SetPressable(true); }
    void Deactivate() override { SetPressable(false); }

private:
    void SetPressable(bool isPressable);

    const Sprite* _enabledSprite = nullptr;
    const Sprite* _disabledSprite = nullptr;
    Ref<Button> _button;
};

}  // namespace tumbleyard::Core
