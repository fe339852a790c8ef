#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Core {

class Screen;

// Opens a screen when the button on its object is pressed.
class ActivateScreenOnPressed : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<Screen> _screen;
};

}  // namespace tumbleyard::Core
