#include <regex>

#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "support/world_test.h"

namespace tumbleyard {

namespace {

// Writes down what it hears.
class Ears : public Component, public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

// Ranks its key binding within the binding's group.
class Ranker : public Component, public KeyRankListener {
public:
    float KeyRank() const override { return rank; }
    float rank = 0;
};

class UiPointer : public WorldTest {
protected:
    Object& Show(const std::string& yaml) {
        Object& object = Make(yaml, {.parent = &canvas});
        RunFrames();
        return object;
    }
    void Press(Vec2 point, int finger = 0) {
        input.PressFinger(finger, point);
        RunFrames();
    }
    void Move(Vec2 point, int finger = 0) {
        input.MoveFinger(finger, point);
        RunFrames();
    }
    void Release(int finger = 0) {
        input.ReleaseFinger(finger);
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void SetKey(Key key, bool down) {
        down ? input.PressKey(key) : input.ReleaseKey(key);
        RunFrames();
    }

    const Vec2 kCentre{640, 360};
    const Vec2 kStick{130, 130};
    Input& input = world.Get<Input>();
    Ui& ui = world.Get<Ui>();
    Object& canvas = Make("{name: Screen, components: {Canvas: {}}}");
};

TEST_F(UiPointer, EveryPressEndsAndOnlyALetGoOnTheSpotClicks) {
    Object& button = Show("components: {UiRect: {size: 100}}\nchildren: [{name: Visual, components: {Image: {}}}]");
    Ears& ears = button.Add<Ears>();
    const struct {
        std::function<void()> whileHeld;
        std::string heard;
    } cases[] = {
        {[&] { Move(kCentre + 30.f); }, "down up click "},
        {[&] { Move(kCentre + 80.f); }, "down up "},
        {[&] { input.CancelAll(); }, "down cancel "},
        {[&] { button.SetActive(false); }, "down cancel "},
        {[&] { At("Visual").SetActive(false); }, "down cancel "},
        {[&] { canvas.Get<Canvas>().SetEnabled(false); }, "down cancel "},
    };
    for (const auto& [whileHeld, heard] : cases) {
        button.SetActive(true);
        At("Visual").SetActive(true);
        Press(kCentre);
        whileHeld();
        RunFrames();
        Release();
        EXPECT_EQ(ears.Take(), heard);
    }
}

// A mouse click comes down and up between two frames, and in a slow window a page that is still sliding or settling
// in moves a long way from one frame to the next.
TEST_F(UiPointer, AClickBelongsToWhatWasPressedThoughItMovedAwayUnderTheFinger) {
    Object& row = Show(R"(
components: {UiRect: {size: [420, 100]}}
children:
  - {name: Left, components: {UiRect: {at: [-110, 0], size: [200, 100]}, Image: {}}}
  - {name: Right, components: {UiRect: {at: [110, 0], size: [200, 100]}, Image: {}}})");
    Ears& left = At("Left").Add<Ears>();
    Ears& right = At("Right").Add<Ears>();
    const auto slowFrames = [&](int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.1);
    };
    const auto still = [] {};
    const auto slide = [&] { TweenLocalMove(row, {}, 0.3f).From({150, 0}); };
    const auto shrink = [&] { TweenScale(row, 1, 0.3f).From(1.5f); };
    // Down and up reach the input together, as a mouse click does.
    const auto clickAtOnce = [&](Vec2 point) {
        input.PressFinger(0, point);
        input.ReleaseFinger(0);
        RunFrames(2);
    };
    const auto clickAtOnceInSlowFrames = [&](Vec2 point) {
        input.PressFinger(0, point);
        input.ReleaseFinger(0);
        slowFrames(2);
    };
    const auto holdOverSlowFrames = [&](Vec2 point) {
        Press(point);
        slowFrames(2);
        Release();
    };
    const auto dragOff = [&](Vec2 point) {
        Press(point);
        Move(point + Vec2(0, 200));
        Release();
    };
    const struct {
        std::string what;
        std::function<void()> tween;
        // On Left as the tween begins, near the side that then moves away from the finger.
        Vec2 point;
        std::function<void(Vec2)> click;
        std::string heard;
    } cases[] = {
        {"clicked in one frame", still, kCentre - Vec2(180, 0), clickAtOnce, "down up click "},
        {"clicked in one slow frame while sliding", slide, {770, 360}, clickAtOnceInSlowFrames, "down up click "},
        {"held over slow frames while shrinking", shrink, {340, 360}, holdOverSlowFrames, "down up click "},
        {"dragged off while sliding", slide, {770, 360}, dragOff, "down up "},
    };
    for (const auto& [what, tween, point, click, heard] : cases) {
        tween();
        click(point);
        EXPECT_EQ(left.Take(), heard) << what;
        EXPECT_EQ(right.Take(), "") << what;
        KillTweens(&row);
        row.SetLocalPosition({});
        row.SetLocalScale({1, 1});
        RunFrames();
    }
}

TEST_F(UiPointer, CanvasOrderAndGroupsDecideWhoIsTouched) {
    Object& button = Show("from: ui/button");
    int clicks = 0;
    button.Get<Button>().OnClick.Add(&button, [&] { ++clicks; });
    Object& cover = Make("components: {Canvas: {order: -1}, TouchArea: {}, CanvasGroup: {}}");
    EXPECT_EQ(ui.Raycast(kCentre), &button);
    cover.Get<Canvas>().SetSortingOrder(1);
    EXPECT_EQ(ui.Raycast(kCentre), &cover);
    cover.Get<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_FALSE(ui.IsOverUi({10, 10}));
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    canvas.Add<CanvasGroup>().SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.IsOverUi(kCentre));
}

TEST_F(UiPointer, AButtonMayDestroyItsCanvasFromItsOwnClick) {
    Object& button = Show("{from: ui/button, components: {KeyBinding: {keys: [Space]}}}");
    button.Add<Ears>();
    const Ref<Object> watched = button;
    button.Get<Button>().OnClick.Add(&button, [&] { canvas.DestroyNow(); });
    Press(kCentre, 1);
    Press(kCentre, 0);
    input.ReleaseFinger(0);
    SetKey(Key::Space, true);
    EXPECT_FALSE(watched);
    Release(1);
    SetKey(Key::Space, false);
    EXPECT_FALSE(ui.IsOverUi(kCentre));
}

TEST_F(UiPointer, AWorldCanvasIsTouchedThroughTheCamera) {
    Make("{at: [10, 0], components: {Camera: {size: 3.6}}}");
    Object& popUp = Make("{from: ui/button, at: [12, 1], scale: 0.01, components: {WorldCanvas: {}}}");
    EXPECT_EQ(ui.Raycast(kCentre + Vec2(290, 100)), &popUp);
    EXPECT_FALSE(ui.IsOverUi(kCentre + Vec2(310, 100)));
    popUp.SetLocalScale({0, 0});
    EXPECT_FALSE(ui.IsOverUi(kCentre));
}

TEST_F(UiPointer, AJoystickFollowsOnlyItsOwnFinger) {
    Joystick& stick = Show("from: ui/joystick").Get<Joystick>();
    Ears& button = Show("from: ui/button").Add<Ears>();
    Press(kStick + Vec2(5, 0));
    EXPECT_TRUE(stick.IsPressed());
    EXPECT_TRUE(Near(stick.Direction(), {})) << "dead zone";
    Move(kStick + Vec2(0, 400));
    Press(kCentre, 1);
    Press(kStick - 50.f, 2);
    Release(2);
    Release(1);
    EXPECT_EQ(button.Take(), "down up click ");
    EXPECT_TRUE(Near(stick.Direction(), {0, 1}));
}

// As when a lesson or a perk window hides the controls while a thumb holds the stick, and another finger closes it:
// the stick steers again under the thumb, as it does for a key still held. A button held through the window is let go
// for good, and a finger lifted while the stick was hidden takes up nothing.
TEST_F(UiPointer, AStickHiddenUnderAHeldFingerSteersAgainOnceShownButAButtonIsNotPressedAgain) {
    Object& controls = Show(R"(
components: {UiRect: {anchor: fill}, CanvasGroup: {}}
children: [{name: Stick, from: ui/joystick}, {name: Button, from: ui/button}])");
    Joystick& stick = At("Stick").Get<Joystick>();
    Ears& button = At("Button").Add<Ears>();
    const struct {
        const char* how;
        std::function<void(bool)> show;
    } hidings[] = {
        {"switched off", [&](bool shown) { controls.SetActive(shown); }},
        {"letting touches through", [&](bool shown) { controls.Get<CanvasGroup>().SetBlocksRaycasts(shown); }},
        {"with their canvas", [&](bool shown) { canvas.Get<Canvas>().SetEnabled(shown); }},
    };
    for (const auto& [how, show] : hidings) {
        Press(kStick);
        Move(kStick + Vec2(100, 0));
        Press(kCentre, 1);
        show(false);
        RunFrames();
        EXPECT_FALSE(stick.IsPressed()) << how;
        EXPECT_TRUE(Near(stick.Direction(), {})) << how;
        EXPECT_EQ(button.Take(), "down cancel ") << how;

        show(true);
        RunFrames(2);
        EXPECT_TRUE(Near(stick.Direction(), {1, 0})) << how << ": the thumb held still";
        Move(kStick + Vec2(0, -100));
        EXPECT_TRUE(Near(stick.Direction(), {0, -1})) << how;
        Release(1);
        EXPECT_EQ(button.Take(), "") << how << ": no click for a touch from before the hiding";
        Release();
        EXPECT_FALSE(stick.IsPressed()) << how;
    }

    // Shown again under a window, the stick waits for the window to go; lifted meanwhile, the finger is done with it.
    Press(kStick + Vec2(100, 0));
    controls.SetActive(false);
    Object& window = Show("components: {TouchArea: {}}");
    controls.SetActive(true);
    RunFrames();
    EXPECT_FALSE(stick.IsPressed());
    window.DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(Near(stick.Direction(), {1, 0}));

    // Taken up, it is taken up again after the next window; a stick made anew in its place, as when a level starts
    // over, is taken up too.
    controls.SetActive(false);
    RunFrames();
    controls.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Near(stick.Direction(), {1, 0}));
    controls.DestroyNow();
    RunFrames();
    Joystick& remade = Show("from: ui/joystick").Get<Joystick>();
    RunFrames();
    EXPECT_TRUE(Near(remade.Direction(), {1, 0}));

    remade.GetObject().SetActive(false);
    RunFrames();
    Release();
    remade.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(remade.IsPressed());
    Press(kStick + Vec2(0, 100));
    EXPECT_TRUE(Near(remade.Direction(), {0, 1})) << "a new finger takes it as ever";
}

TEST_F(UiPointer, KeysPressOnlyWhatIsShownAndUncovered) {
    Joystick& stick = Show("from: ui/joystick").Get<Joystick>();
    Ears& button = Show("{from: ui/button, components: {KeyBinding: {keys: [Space]}}}").Add<Ears>();
    SetKey(Key::D, true);
    SetKey(Key::W, true);
    SetKey(Key::Space, true);
    EXPECT_TRUE(Near(stick.Direction(), Normalized({1, 1})));
    EXPECT_EQ(button.Take(), "down click ");

    Object& cover = Show("components: {TouchArea: {}}");
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(button.Take(), "cancel ");
    SetKey(Key::W, false);
    cover.DestroyNow();
    RunFrames();
    EXPECT_TRUE(Near(stick.Direction(), {1, 0}));
    EXPECT_EQ(button.Take(), "");

    input.CancelAll();
    RunFrames();
    EXPECT_FALSE(stick.IsPressed());
}

TEST_F(UiPointer, AKeyWhoseButtonWasJustHiddenDoesNotPressWhatLiesAroundIt) {
    Ears& backdrop = Show(R"(
components: {TouchArea: {}}
children:
  - from: ui/button
    components:
      UiRect: {at: [-300, 0]}
      KeyBinding: {keys: [Escape]}
      Button: {onClick: {target: ../Second, call: SetActive, with: false}}
  - {name: Second, from: ui/button, components: {KeyBinding: {keys: [Escape]}}})")
                         .Add<Ears>();
    SetKey(Key::Escape, true);
    EXPECT_EQ(backdrop.Take(), "");
}

// As when a key closes a panel that holds the game, and the game beneath reads its keys straight from the input.
TEST_F(UiPointer, AKeyThatPressesButtonsIsNoPressForWhatLiesBeneath) {
    Ears& left =
        Show("{from: ui/button, components: {UiRect: {at: [-300, 0]}, KeyBinding: {keys: [Space]}}}").Add<Ears>();
    Ears& right =
        Show("{from: ui/button, components: {UiRect: {at: [300, 0]}, KeyBinding: {keys: [Space]}}}").Add<Ears>();
    input.PressKey(Key::Space);
    input.PressKey(Key::E);
    RunFrames();
    EXPECT_EQ(left.Take() + right.Take(), "down click down click ");
    EXPECT_FALSE(input.KeyDown(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    EXPECT_TRUE(input.KeyDown(Key::E));

    Show("components: {TouchArea: {}}");
    SetKey(Key::Space, false);
    SetKey(Key::Space, true);
    EXPECT_TRUE(input.KeyDown(Key::Space));
}

// As when a tap closes an ad break that holds the game, and the game beneath reads the pointer straight from the
// input: the touch stays the UI's to its end, though what it came down on has gone. One that came down on the world
// stays the world's wherever it goes.
TEST_F(UiPointer, ATouchThatCameDownOnTheUiIsNoTouchForWhatLiesBeneath) {
    Object& panel = Show("components: {UiRect: {size: 600}, TouchArea: {}, Button: {}}");
    const Ref<Object> watched = panel;
    panel.Get<Button>().OnClick.Add(&canvas, [&] { panel.DestroyNow(); });
    const auto heard = [&] {
        return std::string(input.PointerDown() ? "down " : "") + (input.PointerHeld() ? "held " : "") +
               (input.PointerUp() ? "up " : "") + std::to_string(input.TouchCount());
    };
    Press(kCentre);
    EXPECT_EQ(heard(), "0");
    Press({100, 100}, 1);
    EXPECT_EQ(heard(), "1") << "a second finger beside the first is the world's";
    EXPECT_EQ(input.Touches()[0].finger, 1);
    Release(1);
    Move(kCentre + Vec2(300, 0));
    EXPECT_EQ(heard(), "0");
    Release();
    EXPECT_FALSE(watched);
    EXPECT_EQ(heard(), "0");
    RunFrames();

    Ears& button = Show("from: ui/button").Add<Ears>();
    Press(kCentre + Vec2(0, 200));
    EXPECT_EQ(heard(), "down held 1");
    Move(kCentre);
    Release();
    EXPECT_EQ(heard(), "up 1");
    EXPECT_EQ(button.Take(), "");
}

// As when weapons lie close together and each offers its pick-up button: one strike of the key is one tap on the
// button that ranks first, though another of the group is drawn over it. A finger still presses the one on top, and
// what is not of the group still covers them all.
TEST_F(UiPointer, AKeyPressesOnlyTheFirstInRankOfItsGroupWhicheverLiesOnTop) {
    Ears& under =
        Show("{from: ui/button, components: {UiRect: {at: [0, 0]}, KeyBinding: {keys: [E], group: pick, rank: 2}}}")
            .Add<Ears>();
    Object& overObject =
        Show("{from: ui/button, components: {UiRect: {at: [40, 0]}, KeyBinding: {keys: [E], group: pick, rank: 1}}}");
    Ears& over = overObject.Add<Ears>();
    Ears& apart = Show("{from: ui/button, components: {UiRect: {at: [0, 200]}, KeyBinding: {keys: [E]}}}").Add<Ears>();
    Ears& otherKey =
        Show("{from: ui/button, components: {UiRect: {at: [0, -200]}, KeyBinding: {keys: [F], group: pick}}}")
            .Add<Ears>();
    const auto strike = [&](Key key) {
        SetKey(key, true);
        SetKey(key, false);
        return under.Take() + "| " + over.Take() + "| " + apart.Take() + "| " + otherKey.Take();
    };
    EXPECT_EQ(strike(Key::E), "down click up | | down click up | ");
    EXPECT_EQ(strike(Key::F), "| | | down click up ");

    overObject.Add<Ranker>().rank = 5;
    EXPECT_EQ(strike(Key::E), "| down click up | down click up | ");

    Tap(kCentre);
    EXPECT_EQ(under.Take() + "| " + over.Take(), "| down up click ");

    Show("components: {TouchArea: {}}");
    EXPECT_EQ(strike(Key::E), "| | | ");
}

// As when a car's seat button swells over the pick-up button of a gun on its bonnet: what is drawn over a control
// hides it from a key only when it is a window or panel, or a control bound to that key too.
TEST_F(UiPointer, AKeyLooksPastControlsBoundToOtherKeysButNotPastAWindow) {
    const std::string pickUp = "{from: ui/button, components: {KeyBinding: {keys: [E], group: pick-up, rank: %}}}";
    const std::string seat = "{from: ui/button, components: {KeyBinding: {keys: [F, G], group: seat}}}";
    const std::string space = "{from: ui/button, components: {KeyBinding: {keys: [Space]}}}";
    const std::string window =
        R"({components: {TouchArea: {}}, children: [{from: ui/button, components: {KeyBinding: {keys: [Escape]}}}]})";
    const auto rank = [&](int value) { return std::regex_replace(pickUp, std::regex("%"), std::to_string(value)); };
    const struct {
        std::string what;
        std::string under;
        std::string over;
        Key key;
        std::string heard;
    } cases[] = {
        {"a pick-up under a seat button", rank(0), seat, Key::E, "under "},
        {"a seat button under a pick-up", seat, rank(0), Key::F, "under "},
        {"two of one group, the lower first in rank", rank(2), rank(1), Key::E, "under "},
        {"two of one group, the upper first in rank", rank(1), rank(2), Key::E, "over "},
        {"two bound to one key", space, space, Key::Space, "over "},
        {"a control under a window", rank(0), window, Key::E, ""},
        {"a control under a window bound to the same key", space, window, Key::Space, ""},
    };
    for (const auto& [what, under, over, key, heard] : cases) {
        Object& lower = Show(under);
        // Over the centre of the lower one, not over its own.
        Object& upper = Show(over);
        upper.SetLocalPosition({45, 0});
        RunFrames();
        std::string got;
        lower.Get<Button>().OnClick.Add(&lower, [&] { got += "under "; });
        if (Button* button = upper.Find<Button>()) button->OnClick.Add(&upper, [&] { got += "over "; });
        SetKey(key, true);
        SetKey(key, false);
        EXPECT_EQ(got, heard) << what;
        lower.DestroyNow();
        upper.DestroyNow();
        RunFrames();
    }
}

TEST_F(UiPointer, AScrollViewTakesOverADragCoastsAndStaysWithinItsContent) {
    Show(R"(
components: {UiRect: {size: 200}, ScrollView: {content: Content}}
children: [{name: Content, components: {UiRect: {anchor: fill-top, size: [0, 1000]}, Image: {}}}])");
    Ears& ears = At("Content").Add<Ears>();
    const UiRect& rect = At("Content").Get<UiRect>();
    Press(kCentre);
    Move(kCentre + Vec2(0, 4));
    Release();
    EXPECT_EQ(ears.Take(), "down up click ");

    Press(kCentre);
    for (float y = 15; y <= 90; y += 15) Move(kCentre + Vec2(y / 3, y));
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {0, 90}));
    Release();
    EXPECT_EQ(ears.Take(), "down cancel ");
    Run(2);
    EXPECT_GT(rect.AnchoredPosition().y, 200);

    input.Hover(kCentre);
    input.TurnWheel(-50);
    Run(1);
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {0, 800}));
    At("Content").Get<UiRect>().SetSize({0, 150});
    Run(1);
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {}));
}

TEST_F(UiPointer, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Show("{from: ui/slider, components: {Slider: {max: 100}}}").Get<Slider>();
    Press(kCentre);
    EXPECT_NEAR(slider.Value(), 50, 0.01f);
    EXPECT_TRUE(Near(At("Handle").Position(), kCentre));
    Move({1279, 0});
    EXPECT_EQ(slider.Value(), 100);
    slider.SetMaxValue(400);
    EXPECT_NEAR(At("Fill").Get<UiRect>().Size().x, 1272.f / 4, 0.01f);
}

TEST_F(UiPointer, ADropdownListLiesOnTopAndAClickOutsideOnlyClosesIt) {
    Dropdown& dropdown = Show("from: ui/dropdown").Get<Dropdown>();
    Ears& later = Show("components: {UiRect: {anchor: fill-bottom, size: [0, 300]}, Image: {}}").Add<Ears>();
    std::vector<int> changes;
    dropdown.OnValueChanged.Add(&canvas, [&](int value) { changes.push_back(value); });

    Tap(kCentre);
    Tap({20, 20});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(kCentre);
    Tap(At("Другой").Position());
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(changes, std::vector{2});
    EXPECT_EQ(*ui.ShownText(At("Caption")), "Русский");
    EXPECT_EQ(later.Take(), "");

    // Escape closes the list alone, and chooses nothing; the next goes to what lies beneath.
    Ears& close = Show("{from: ui/button, components: {KeyBinding: {keys: [Escape]}}}").Add<Ears>();
    close.GetObject().SetLocalPosition({0, -200});
    Tap(kCentre);
    ASSERT_TRUE(dropdown.IsOpen());
    SetKey(Key::Escape, true);
    SetKey(Key::Escape, false);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(close.Take(), "");
    EXPECT_EQ(dropdown.Value(), 1);
    SetKey(Key::Escape, true);
    EXPECT_EQ(close.Take(), "down click ");
}

}  // namespace

}  // namespace tumbleyard
