#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// Moves a background layer along with a share of the camera's way, and at most `verticalClampMinMax`.y up or down.
class ParallaxEffector : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Follow();

    float _horizontalStrength = 0;
    float _verticalStrenght = 0;
    Vec2 _verticalClampMinMax;
    Ref<Object> _target;
    Vec2 _initialObjectPosition;
    Vec2 _targetPreviousPosition;
};

}  // namespace tumbleyard::Hailburst
