#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// A layer of the backdrop that drifts along with the camera, and so looks far away.
//
// Fields: speed (0.5; at 1 it keeps up with the camera entirely).
class Paralax : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Drift();

    float _speed = 0.5f;
    float _offset = 0;
};

}  // namespace tumbleyard::Sandbox
