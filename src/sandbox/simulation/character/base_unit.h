#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The base of units that set themselves up as soon as they are created.
class BaseUnit : public Component {
public:
    void Awake() override { Init(); }

protected:
    virtual void Init() {}
};

}  // namespace tumbleyard::Sandbox
