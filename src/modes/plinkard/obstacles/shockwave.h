#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// Part of a blast's effect: for a moment it throws loose bodies outwards, so that its victims fly. It hits nothing.
//
// Fields: layers, radius (in its object's frame), acceleration, duration (seconds).
class Shockwave : public Component {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

private:
    LayerMask _layers;
    float _radius = 0;
    float _acceleration = 0;
    float _duration = 0;
    float _age = 0;
    std::vector<Collider*> _inReach;
};

}  // namespace tumbleyard::Plinkard
