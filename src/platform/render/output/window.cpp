#include "platform/render/output/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <vector>

#include "platform/render/screen.h"

#ifdef __SANITIZE_ADDRESS__
// At exit the leak checker searches the thread-local blocks of libraries loaded at run time, which it learns of by
// intercepting __tls_get_addr. It reads where such a block starts and ends from the words just before it, and before
// the block of a library that the graphics driver loads there are no such words: the checker then reads a wild range
// and crashes. Leaving those blocks unsearched can only make it report more, never less.
extern "C" const char* __asan_default_options() {  // NOLINT(readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
#endif

namespace tumbleyard {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 320;
// The shapes that scenes are laid out for.
constexpr float kNarrowestAspect = 4.f / 3;
constexpr float kWidestAspect = 2.4f;

Vec2 PictureSizeIn(Vec2 window) {
    return glm::round(glm::min(window, Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on its offscreen driver and the game would run unseen.
std::string DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("Cannot open a window: there is no display.");
}

// What the graphics driver keeps in its globals would look leaked to the leak checker once the driver is unloaded.
void KeepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names names;
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Window(Kind kind, const std::string& title, int width, int height) {
    const bool desktop = kind == Kind::Desktop;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, desktop ? DesktopDrivers().c_str() : "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events of an offscreen window, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, desktop ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot open a window: there is no display (") + SDL_GetError() + ").");
    }

    const Uint32 flags = desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    // Asking for OpenGL now spares the renderer from replacing the window with one that has it.
    for (const Uint32 extra : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | extra);
        if (_window) break;
    }
    if (!_window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    if (desktop) SDL_SetWindowMinimumSize(_window, kMinWidth, kMinHeight);
}

Window::~Window() {
    KeepLibrariesLoaded();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GetWindowSizeInPixels(_window, &pixels.x, &pixels.y);
    return pixels;
}

void Window::UpdateScreen(Screen& screen) const {
    const glm::ivec2 picture(PictureSizeIn(PixelSize()));
    screen.Resize(picture.x, picture.y);
}

Vec2 Window::MouseToScreenPoint(Vec2 windowPoint) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return TouchToScreenPoint(windowPoint / glm::max(Vec2(points), 1.f));
}

Vec2 Window::TouchToScreenPoint(Vec2 fraction) const {
    const Vec2 window = PixelSize();
    return Vec2(fraction.x, 1 - fraction.y) * window - (window - PictureSizeIn(window)) / 2.f;
}

}  // namespace tumbleyard

#ifdef __SANITIZE_ADDRESS__
// SDL keeps its desktop bus library up on purpose, since others in the process may use it, and that holds on to a
// block.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
