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

    // Gives `screen` the window's size in real pixels. Cheap enough for every frame.
    void UpdateScreen(Screen& screen) const;
    // From the coordinates of mouse events to pixels from the bottom left.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    SDL_Window* Handle() const { return _window; }

private:
    SDL_Window* _window = nullptr;
};

}  // namespace tumbleyard
