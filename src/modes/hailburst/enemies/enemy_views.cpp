/*
 * Shows an enemy's health and turns its art to the side it faces.
 */
#include "modes/hailburst/enemies/enemy_views.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void EnemyHealthBar::Describe(Fields& fields) {
    _bars.Describe(fields);
    fields.Required("percent", _percent);
}

void EnemyHealthBar::UpdateSlider(int value, int maxValue) {
    _bars.Show(static_cast<float>(value), static_cast<float>(maxValue));
}

void EnemyHealthBar::Update() {
    // With a percent of 20 and a maximum of 50, the trailing bar moves 10 points a second.
    _bars.CatchUp(Time().Delta() * _percent * _bars.MaxValue() / 100);
}

void EnemyAnimator::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("skeletonMecanim", _skeletonMecanim);
    fields.Optional("initialSide", _initialSide);
}

void EnemyAnimator::TurnView() {
    // The horizontal scale becomes exactly 1 or -1, whatever it was; the vertical one is kept.
    _skeletonMecanim->SetLocalScale({_currentSide == _initialSide ? 1 : -1, _skeletonMecanim->LocalScale().y});
}

void EnemyAnimator::VeerView(Side side) {
    if (side == Side::None || side == _currentSide) return;
    _currentSide = side;
    TurnView();
}

}  // namespace tumbleyard::Hailburst
