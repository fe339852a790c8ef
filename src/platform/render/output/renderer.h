#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace tumbleyard {

class DrawList;
class Window;

// Paints draw lists into a window, which must outlive it. It may serve one world after another.
class Renderer {
public:
    // Throws std::runtime_error when nothing can draw there.
    explicit Renderer(Window& window);
    ~Renderer();

    // Shows the list in the middle of the window, waiting for the display where that is supported.
    void Present(const DrawList& list);
    // Paints the list at its own screen size, whatever the window's, and reads the picture back.
    Bitmap Capture(const DrawList& list);
    // The same into a PNG file. Throws std::runtime_error when it cannot be written.
    void SaveScreenshot(const DrawList& list, const std::string& file);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace tumbleyard
