#pragma once

#include "platform/desktop/frame_pacer.h"
#include "platform/render/output/renderer.h"
#include "platform/render/output/window.h"

namespace tumbleyard::Playtest {

// The game's own renderer, in a window to watch or in an unseen one for screenshots.
class Viewer {
public:
    Viewer(Window::Kind kind, int width, int height) : _window(kind, "playtest", width, height), _renderer(_window) {}

    // Shows a frame when its time has come. False once the window has been closed.
    bool Show(const DrawList& frame, int framesPerSecond);
    void Save(const DrawList& frame, const std::string& file);

private:
    Window _window;
    Renderer _renderer;
    FramePacer _pacer;
};

}  // namespace tumbleyard::Playtest
