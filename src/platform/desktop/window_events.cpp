/*
 * Drains SDL's queue and turns each event of interest into calls on the input or the application.
 * Mouse and touches share one path: their handlers convert the position and name a Source, and
 * Press, Move and Release look up its slot in _fingers. The slot's index is the finger number that
 * the input sees. A slot is held from the press until the release or a cancel, so moves and
 * releases without a press are dropped.
 */
#include "platform/desktop/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/output/window.h"
#include "platform/services/application.h"

namespace tumbleyard {

WindowEvents::WindowEvents(const Window& window, Input& input, Application& application)
    : _window(window), _input(input), _application(application) {
    // Otherwise a touch would also arrive as a click, and the click that focuses the window would not arrive at all.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keys are buttons here; an input method must not swallow them.
    SDL_StopTextInput();
}

bool WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: HandleWindow(event); break;
            case SDL_KEYDOWN:
                // A held key sends further key-down events, and only the first is a press. The
                // scancode names the key's place on the keyboard, not its letter.
                if (!event.key.repeat) _input.PressKey(static_cast<Key>(event.key.keysym.scancode));
                break;
            case SDL_KEYUP: _input.ReleaseKey(static_cast<Key>(event.key.keysym.scancode)); break;
            case SDL_MOUSEWHEEL: _input.TurnWheel(event.wheel.preciseY); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleTouch(event); break;
            default: break;
        }
    }
    return true;
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // The releases may go to another window from now on, so whatever is held is let go here.
        // Unlike minimising, this does not pause.
        case SDL_WINDOWEVENT_FOCUS_LOST: CancelAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            CancelAll();
            _application.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: _application.SetPaused(false); break;
        default: break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = _window.MouseToScreenPoint(Vec2(event.motion.x, event.motion.y));
        _input.Hover(position);
        // Does nothing unless the left button holds a slot; hovering is reported either way.
        Move(kMouse, position);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = _window.MouseToScreenPoint(Vec2(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) Press(kMouse, position);
        if (event.type == SDL_MOUSEBUTTONUP) Release(kMouse, position);
    }
}

void WindowEvents::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers steer the mouse; they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // Finger numbers are only told apart within one device, so the device is part of the key.
    const Source source{touch.touchId, touch.fingerId};
    // SDL gives touches as fractions of the window, from 0 to 1, hence a conversion other than the
    // mouse's.
    const Vec2 position = _window.TouchToScreenPoint({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) Press(source, position);
    if (event.type == SDL_FINGERMOTION) Move(source, position);
    if (event.type == SDL_FINGERUP) Release(source, position);
}

// Also finds a free slot, when asked for nullopt: with the mouse in slot 0 and a touch in slot 2,
// that gives 1.
std::optional<int> WindowEvents::FingerOf(const std::optional<Source>& source) const {
    const auto found = std::ranges::find(_fingers, source);
    return found == _fingers.end() ? std::nullopt : std::optional(static_cast<int>(found - _fingers.begin()));
}

void WindowEvents::Press(Source source, Vec2 position) {
    // A source that is still down has lost its release on the way.
    if (const auto lost = FingerOf(source)) {
        _input.CancelFinger(*lost);
        _fingers[*lost].reset();
    }
    const auto free = FingerOf(std::nullopt);
    // With every slot taken the press is ignored, and so are its later moves and its release,
    // which find no slot.
    if (!free) return;
    _fingers[*free] = source;
    _input.PressFinger(*free, position);
}

void WindowEvents::Move(Source source, Vec2 position) {
    if (const auto finger = FingerOf(source)) _input.MoveFinger(*finger, position);
}

void WindowEvents::Release(Source source, Vec2 position) {
    const auto finger = FingerOf(source);
    if (!finger) return;
    // The release may come at a place that no motion event reported, so the finger goes there
    // first.
    _input.MoveFinger(*finger, position);
    _input.ReleaseFinger(*finger);
    _fingers[*finger].reset();
}

void WindowEvents::CancelAll() {
    _input.CancelAll();
    // Must go together with the input's cancel. A button still held then has no slot, and its late
    // release does nothing.
    _fingers = {};
}

bool DiscardWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
    }
    return true;
}

}  // namespace tumbleyard
