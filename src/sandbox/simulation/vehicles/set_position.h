#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}

namespace tumbleyard::Sandbox {

// Pins a body to the place of its own object. Fields: targetObject.
class SetPosition : public Component {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

private:
    Ref<Rigidbody> _targetObject;
};

}  // namespace tumbleyard::Sandbox
