/*
 * Binds the hero's views to content and turns the skeleton when the side changes.
 */
#include "modes/hailburst/hero/hero_views.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void HeroAnimator::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("skeletonMecanim", _skeletonMecanim);
    fields.Optional("initialSide", _initialSide);
}

void HeroAnimator::VeerView(Side side) {
    // Asking for the shown side again must not replay the turn. None is remembered and plays it
    // too, but keeps the last mirroring.
    if (side == _initialSide) return;
    _initialSide = side;
    if (side != Side::None)
        _skeletonMecanim->SetLocalScale({side == Side::Left ? -1 : 1, _skeletonMecanim->LocalScale().y});
    Turn();
}

void HeroPerksView::Describe(Fields& fields) {
    fields.Required("ballonView", _ballonView);
    fields.Required("jetpackView", _jetpackView);
}

}  // namespace tumbleyard::Hailburst
