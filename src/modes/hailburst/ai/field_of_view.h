#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

class Hero;

// Looks for the hero five times a second: within the bounds of any of `targetZones`, or without zones within `radius`
// and with nothing of `obstructionMask` in the way.
class FieldOfView : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Hero& hero);
    void Start() override { StartRoutine(Watch()); }

    bool IsCanSeePlayer() const { return _isCanSeePlayer; }
    float Radius() const { return _radius; }
    float Angle() const { return _angle; }
    Object& Target() const { return *_target; }

private:
    Routine Watch();
    bool Sees(Vec2 point) const;

    float _radius = 0;
    float _angle = 0;
    LayerMask _obstructionMask;
    std::vector<Ref<Collider>> _targetZones;
    Ref<Object> _target;
    bool _isCanSeePlayer = false;
};

}  // namespace tumbleyard::Hailburst
