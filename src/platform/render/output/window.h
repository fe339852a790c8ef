#pragma once

#include <string>

#include "platform/base/math.h"

struct SDL_Window;

namespace tumbleyard {

class Screen;

// The resizable desktop window, or an unseen stand-in for it that needs no display. Starts and stops SDL's video.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    // Throws std::runtime_error with a one-line reason, as when there is no display.
    Window(Kind kind, const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Gives `screen` the picture's size in real pixels. That is the window's, unless the window is too narrow or too
    // wide for the scenes: then the picture lies in its middle, between two bars. Cheap enough for every frame.
    void UpdateScreen(Screen& screen) const;
    // To pixels from the picture's bottom left: from the coordinates of mouse events, and from those of touches, which
    // are fractions of the window.
    Vec2 MouseToScreenPoint(Vec2 windowPoint) const;
    Vec2 TouchToScreenPoint(Vec2 fraction) const;

    SDL_Window* Handle() const { return _window; }

private:
    Vec2 PixelSize() const;

    SDL_Window* _window = nullptr;
};

}  // namespace tumbleyard
