/*
 * Builds each UI tween from a getter and setter pair of its target, through one shared template.
 * The tween reads and writes by way of these, so a setter's own effects happen at every step.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

namespace {

// Callers name `Target` outright, because it cannot be deduced from a plain reference. The lambdas
// copy the `Ref` and the member pointers, as they are used after this call has returned.
template <class Target, class Value>
Tween TweenAccessors(TweenOwner owner, Ref<Target> target, Value (Target::*get)() const, void (Target::*set)(Value),
                     Value to, float seconds) {
    return TweenProperty(
        owner, [=] { return (*target.*get)(); }, [=](Value value) { (*target.*set)(value); }, to, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds) {
    // The owner is the object here, while the tweens below belong to their component.
    return TweenAccessors<UiRect>(&rect.GetObject(), rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to,
                                  seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenAccessors<CanvasGroup>(&group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween TweenFill(Image& image, float fill, float seconds) {
    return TweenAccessors<Image>(&image, image, &Image::Fill, &Image::SetFill, fill, seconds);
}

Tween TweenSlider(Slider& slider, float value, float seconds) {
    return TweenAccessors<Slider>(&slider, slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

}  // namespace tumbleyard
