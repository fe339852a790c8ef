/*
 * Walks an enemy over the ground and turns it at ledges and walls. Each Execute probes four boxes,
 * settles the side from them and then takes a step that way. The animator holds the side, and the
 * state reads it back before moving.
 */
#include "modes/hailburst/ai/walking_state.h"

#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "platform/content/fields.h"
#include "platform/physics/physics.h"

namespace tumbleyard::Hailburst {

void SettingRoute::Describe(Fields& fields) {
    fields.Required("offsetRightDown", _offsetRightDown);
    fields.Required("offsetLeftDown", _offsetLeftDown);
    fields.Required("offsetRight", _offsetRight);
    fields.Required("offsetLeft", _offsetLeft);
}

void WalkingEnemyState::Describe(Fields& fields) {
    AnimatedState::Describe(fields);
    fields.Required("transform", _transform);
    fields.Required("settingRoute", _settingRoute);
    fields.Required("layerMask", _layerMask);
    fields.Required("moveSpeed", _moveSpeed);
    fields.Required("enemyBase", _enemyBase);
}

void WalkingEnemyState::Enter() {
    AnimatedState::Enter();
    _enemyAnimator->Walk();
    // The multiplier is a percentage: speed 4 at 50 gives 2. It is read on entry, so a later
    // change counts from the next one.
    _currentSpeed = _enemyBase->IsSlowingDown() ? _moveSpeed * _enemyBase->SlowingDownMultiplier() / 100 : _moveSpeed;
}

void WalkingEnemyState::Execute() {
    AnimatedState::Execute();
    const bool groundRight = Feels(_settingRoute->OffsetRightDown());
    const bool groundLeft = Feels(_settingRoute->OffsetLeftDown());
    const bool wallRight = Feels(_settingRoute->OffsetRight());
    const bool wallLeft = Feels(_settingRoute->OffsetLeft());

    // Between two walls there is no way to turn to, so the side is left alone.
    if (!wallRight || !wallLeft) {
        // Going right with no ground ahead and the left free, it veers left, and the step below
        // becomes negative.
        if (_side == Side::Right && (!groundRight || wallRight) && !wallLeft) {
            _enemyAnimator->VeerView(Side::Left);
        } else if (_side == Side::Left && (!groundLeft || wallLeft) && !wallRight) {
            _enemyAnimator->VeerView(Side::Right);
        }
        _side = _enemyAnimator->CurrentSide();
    }
    // With no ground on either side the enemy doesn't walk.
    if (!groundRight && !groundLeft) return;
    const float way = (_side == Side::Right ? _currentSpeed : -_currentSpeed) * Time().Delta();
    _transform->SetPosition(_transform->Position() + Vec2(way, 0));
}

bool WalkingEnemyState::Feels(Vec2 offset) const {
    // Probes start from this state's own object, while `transform` is what moves, so the two have
    // to travel together.
    return Use<Physics>().AnyInBox(GetObject().Position() + offset, {1, 1}, 0, _layerMask);
}

}  // namespace tumbleyard::Hailburst
