#pragma once

#include "platform/base/math.h"
#include "platform/scene/event.h"

namespace tumbleyard {

enum class ScreenOrientation { AutoRotation, Landscape, Portrait };

// The size of what the game is drawn on, in real pixels: `Use<Screen>()`.
class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }
    float Aspect() const { return Size().x / Size().y; }
    ScreenOrientation Orientation() const {
        return _width >= _height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    // The part that nothing covers, from the bottom left.
    const Rect& SafeArea() const { return _safeArea; }

    // A new size makes the whole screen safe. Sizes below one pixel, as of a minimised window, are ignored.
    void Resize(int width, int height);
    void SetSafeArea(const Rect& area);

    Event<> OnChanged;

private:
    int _width = 1280;
    int _height = 720;
    Rect _safeArea{{0, 0}, Size()};
};

}  // namespace tumbleyard
