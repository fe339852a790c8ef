#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// A component whose Activate and Deactivate show and hide its object.
class ActivableComponent : public Component, public Core::IActivable {
public:
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
};

}  // namespace tumbleyard::Hailburst
