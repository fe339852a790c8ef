#pragma once

#include "modes/hailburst/ai/simple_states.h"
#include "modes/hailburst/hero/side.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class EnemyBase;

// Where a walker feels for ground and for walls: the centres of four unit squares, from its walking state's object.
class SettingRoute : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 OffsetRightDown() const { return _offsetRightDown; }
    Vec2 OffsetLeftDown() const { return _offsetLeftDown; }
    Vec2 OffsetRight() const { return _offsetRight; }
    Vec2 OffsetLeft() const { return _offsetLeft; }

private:
    Vec2 _offsetRightDown;
    Vec2 _offsetLeftDown;
    Vec2 _offsetRight;
    Vec2 _offsetLeft;
};

// Walks `transform` to and fro at `moveSpeed`, turning at the ledges and walls of `layerMask`.
class WalkingEnemyState : public AnimatedState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Execute() override;

private:
    bool Feels(Vec2 offset) const;

    Ref<Object> _transform;
    Ref<SettingRoute> _settingRoute;
    LayerMask _layerMask;
    float _moveSpeed = 0;
    Ref<EnemyBase> _enemyBase;
    Side _side = Side::Right;
    float _currentSpeed = 0;
};

}  // namespace tumbleyard::Hailburst
