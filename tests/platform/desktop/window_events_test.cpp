/*
 * Feeds made-up SDL events through the real queue and checks what the game's input, screen and
 * application make of them. Frame pushes a batch, polls it into the input and application objects,
 * and then begins an input frame so that the results can be read. The static helpers fill in just
 * the event fields these tests need. Windows are offscreen, and positions are expected with y
 * counted from the bottom, whereas SDL counts from the top.
 */
#include "platform/desktop/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/output/window.h"
#include "platform/render/screen.h"
#include "platform/services/application.h"

namespace tumbleyard {
namespace {

class WindowEventsTest : public testing::Test {
protected:
    void Frame(std::initializer_list<SDL_Event> happenings) {
        // SDL_PushEvent takes a pointer to a non-const event and the list's elements are const,
        // hence the copy. The queue keeps a copy of its own.
        for (SDL_Event event : happenings) SDL_PushEvent(&event);
        ASSERT_TRUE(events.Poll());
        input.BeginFrame();
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    static SDL_Event KeyPress(SDL_Scancode position, SDL_Keycode letter) {
        return {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = position, .sym = letter}}};
    }
    static SDL_Event WindowChange(SDL_WindowEventID change) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    }

    Window window{Window::Kind::Offscreen, "test", 400, 200};
    Input input;
    Application application{"", "en", "1"};
    // This holds on to the three members above, so it has to be declared after them.
    WindowEvents events{window, input, application};
};

TEST_F(WindowEventsTest, FingersAndTheLeftButtonAreTouchesOfTheirOwn) {
    Frame({Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 150),
           Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0), Finger(SDL_FINGERDOWN, 7002, 1, 1)});
    // The first finger and the mouse have no event in this frame, so they become stationary, while
    // the second finger ends but is still listed.
    Frame({Finger(SDL_FINGERUP, 7002, 1, 1)});

    ASSERT_EQ(input.TouchCount(), 3);
    // Finger positions are fractions of the window: a quarter of 400 is 100, and a quarter of 200
    // from the top is 150 from the bottom. The mouse gives pixels, so 150 from the top becomes 50.
    EXPECT_EQ(input.Touches()[0].position, Vec2(100, 150));
    EXPECT_EQ(input.Touches()[1].position, Vec2(200, 50));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[2].phase, TouchPhase::Ended);
}

TEST(Window, OneThatIsTooNarrowOrTooWideHasThePictureInItsMiddle) {
    // The narrow window keeps its width and gets a picture of 4 to 3, the wide one keeps its
    // height and gets 2.4 to 1. The middle of the window must be the middle of the picture: (200,
    // 250) becomes (200, 150).
    for (const auto& [size, picture] : {std::pair(Vec2(400, 500), Vec2(400, 300)), {{1000, 100}, {240, 100}}}) {
        const Window window(Window::Kind::Offscreen, "test", static_cast<int>(size.x), static_cast<int>(size.y));
        Screen screen;
        window.UpdateScreen(screen);
        EXPECT_EQ(screen.Size(), picture);
        EXPECT_EQ(window.MouseToScreenPoint(size / 2.f), picture / 2.f);
    }
}

TEST_F(WindowEventsTest, KeysGoByPositionAndLosingTheFocusLetsGo) {
    // The first event is the W position on a layout that prints Z there, and it has to count as W.
    Frame({KeyPress(SDL_SCANCODE_W, SDLK_z), KeyPress(SDL_SCANCODE_UP, SDLK_UP),
           KeyPress(SDL_SCANCODE_SPACE, SDLK_SPACE), KeyPress(SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY),
           Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5)});
    EXPECT_TRUE(input.KeyHeld(Key::W) && input.KeyHeld(Key::Up) && input.KeyHeld(Key::Space));
    EXPECT_FALSE(input.KeyHeld(Key::Z));

    Frame({WindowChange(SDL_WINDOWEVENT_FOCUS_LOST)});
    // No release was sent for the key or the button. Losing the focus has to end both, or they
    // would stay held.
    EXPECT_TRUE(input.KeyUp(Key::W));
    EXPECT_TRUE(input.PointerUp() && input.Touches()[0].cancelled);
}

TEST_F(WindowEventsTest, MinimisingPausesAndComingBackResumesOnce) {
    Scope owner;
    std::string heard;
    application.OnPause.Add(&owner, [&] { heard += "pause "; });
    application.OnResume.Add(&owner, [&] { heard += "resume "; });

    // The first focus event comes before any pause and must not resume. Restoring then resumes, so
    // the focus event after it must add nothing.
    Frame({WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), WindowChange(SDL_WINDOWEVENT_MINIMIZED),
           WindowChange(SDL_WINDOWEVENT_RESTORED), WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(heard, "pause resume ");
}

}  // namespace
}  // namespace tumbleyard
