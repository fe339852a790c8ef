#pragma once

#include "platform/tween/tween.h"

// Tweens of the UI's own properties. A graphic's colour takes the general TweenColor and TweenFade.

namespace tumbleyard {

class CanvasGroup;
class Image;
class Slider;
class UiRect;

// Belongs to the object, like the other tweens of its place.
Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds);
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFill(Image& image, float fill, float seconds);
Tween TweenSlider(Slider& slider, float value, float seconds);

}  // namespace tumbleyard
