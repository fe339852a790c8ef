#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class BaseButton;

// The pair of buttons that tilt a vehicle. Fields: left, right.
class VehicleRotationInput : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    // +1 after a press on the left, -1 after one on the right, 0 after any release.
    float Direction() const { return _direction; }

private:
    Ref<BaseButton> _left;
    Ref<BaseButton> _right;
    float _direction = 0;
};

}  // namespace tumbleyard::Sandbox
