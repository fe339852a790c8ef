/*
 * Builds the tween that changes a target's opacity. The one handed to the base is the canvas
 * group's if there is a group, else the first UI graphic's, else the sprite's; a target that
 * offers none of them throws.
 */
#include "toolkit/animations/fade_animation.h"

#include <stdexcept>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "toolkit/helpers/lookups.h"

namespace tumbleyard::Nox {

Tween FadeAnimation::CreateTween() {
    const float alpha = CalculatedTo();
    const float seconds = CalculatedDuration();
    Tween spriteFade;
    if (auto* sprite = GameplaySugar::Get<SpriteRenderer>(Target(), true))
        spriteFade = TweenFade(*sprite, alpha, seconds);
    if (auto* group = GameplaySugar::Get<CanvasGroup>(Target(), true)) return TweenFade(*group, alpha, seconds);
    if (const Tween graphicFade = FadeGraphics(); graphicFade.IsAlive()) return graphicFade;
    if (!spriteFade.IsAlive())
        throw std::logic_error("There is neither a maskable UI graphic nor a sprite renderer to fade");
    return spriteFade;
}

// Only the first graphic's fade is the animation's to control; the others run on their own.
Tween FadeAnimation::FadeGraphics() {
    Tween first;
    for (Graphic* graphic : GameplaySugar::ChildrenGets<Graphic>(Target())) {
        // The marker has no effect on the animation's own object.
        if (&graphic->GetObject() != &GetObject() && GameplaySugar::Is<AvoidChildrenFade>(graphic)) continue;
        const bool isFirst = !first.IsAlive();
        float end = CalculatedTo();
        // The first graphic may have been rewound to `to`. When fading from 0 to an opacity of 1,
        // the first build stores {0, 1}; a later one that finds 0 still ends at 1.
        if (_isFrom) end = isFirst ? EndOfFromTween(graphic->Alpha()) : graphic->Alpha();
        const Tween fade = TweenFade(*graphic, end, CalculatedDuration());
        if (_isFrom) fade.From(CalculatedTo());
        if (isFirst) first = fade;
    }
    return first;
}

}  // namespace tumbleyard::Nox
