#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/input/input.h"

union SDL_Event;

namespace tumbleyard {

class Application;
class Window;

// Passes what happens to a window on to the game: touches, mouse and keys to the input, minimising to the application.
class WindowEvents {
public:
    WindowEvents(const Window& window, Input& input, Application& application);

    // Handles all that is waiting. False once the window has been closed.
    bool Poll();

private:
    // The mouse, or one finger of one touch screen.
    struct Source {
        int64_t device;
        int64_t finger;
        bool operator==(const Source&) const = default;
    };
    static constexpr Source kMouse{-1, -1};

    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);

    std::optional<int> FingerOf(const std::optional<Source>& source) const;
    void Press(Source source, Vec2 position);
    void Move(Source source, Vec2 position);
    void Release(Source source, Vec2 position);
    void CancelAll();

    const Window& _window;
    Input& _input;
    Application& _application;
    std::array<std::optional<Source>, Input::kMaxFingers> _fingers;
};

// Throws away what happened to the windows, for one that only shows a run. False once a window has been closed.
bool DiscardWindowEvents();

}  // namespace tumbleyard
