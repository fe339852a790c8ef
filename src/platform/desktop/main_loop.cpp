/*
 * Sets up the runtime, window, input and sound in a fixed order and then repeats one pass per
 * frame until the window closes. A pass waits for its time, reads the window's events, steps the
 * world and presents what the world has drawn.
 */
#include "platform/desktop/main_loop.h"

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window_events.h"
#include "platform/render/drawing.h"
#include "platform/render/output/renderer.h"
#include "platform/render/output/window.h"
#include "platform/render/screen.h"
#include "platform/services/application.h"
#include "platform/services/links.h"

namespace tumbleyard {
namespace {

void AllowScreenSleep(bool allow) {
    if (allow == static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
    allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

void RunOnDesktop(const std::string& title, const RuntimeOptions& options) {
    // First, so that a game without its content stops before a window opens.
    Runtime runtime(options);
    const Screen standard;
    Window window(Window::Kind::Desktop, title, standard.Width(), standard.Height());
    Renderer renderer(window);

    World& world = runtime.GetWorld();
    Application& application = world.Get<Application>();
    Screen& screen = world.Get<Screen>();
    world.Get<Links>().SetBrowser(OpenInDesktopBrowser);
    Audio& audio = world.Get<Audio>();
    audio.SetOutput(AudioOutput::OpenSpeakers());
    application.OnPause.Add(&audio, &Audio::Suspend);
    // Comes before Launch, so that the game starts with the window's real size instead of a
    // default one.
    window.UpdateScreen(screen);
    runtime.Launch();

    WindowEvents events(window, world.Get<Input>(), application);
    // Its clock starts here, after Launch, so loading time is not counted in the first frame.
    FramePacer pacer;
    while (true) {
        const float seconds = pacer.WaitForFrame(application.TargetFrameRate());
        if (!events.Poll()) return;
        AllowScreenSleep(application.ScreenMaySleep() || application.IsPaused());
        // The wait and the poll above still run while paused: the loop does not spin, and an event
        // can end the pause. The seconds are dropped.
        if (application.IsPaused()) continue;
        window.UpdateScreen(screen);
        world.RunFrame(seconds);
        renderer.Present(world.Get<Drawing>().List());
    }
}

}  // namespace tumbleyard
