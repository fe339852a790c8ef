/*
 * Updates the size and safe area before raising the event, so listeners read the new values; an
 * unchanged value raises nothing.
 */
#include "platform/render/screen.h"

namespace tumbleyard {

void Screen::Resize(int width, int height) {
    if (width < 1 || height < 1 || (width == _width && height == _height)) return;
    _width = width;
    _height = height;
    _safeArea = {{0, 0}, Size()};
    OnChanged.Raise();
}

void Screen::SetSafeArea(const Rect& area) {
    if (area == _safeArea) return;
    _safeArea = area;
    OnChanged.Raise();
}

}  // namespace tumbleyard
