#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Makes the legs of a seated puppet ride with its lower body, out of the way of the physics.
//
// Fields: defaultTransform (the legs' usual parent), bodyDown, legs.
class LimbRetainer : public Component {
public:
    void Describe(Fields& fields) override;

    void Execute();
    void Cancel();

private:
    Ref<Object> _defaultTransform;
    Ref<Object> _bodyDown;
    std::vector<Ref<Rigidbody>> _legs;
};

}  // namespace tumbleyard::Sandbox
