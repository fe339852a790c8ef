// close-window ID: asks an X11 window to close, as a window manager does when its close button is clicked.
#include <X11/Xlib.h>

#include <cstdlib>

int main(int count, char** arguments) {
    Display* display = count == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return EXIT_FAILURE;

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::strtoul(arguments[1], nullptr, 10);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    const bool sent = XSendEvent(display, request.xclient.window, False, NoEventMask, &request) != 0;
    XCloseDisplay(display);
    return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
