/*
 * Builds widgets from short YAML descriptions and checks how they look after values, clicks, time
 * or a new screen shape reach them. MakeWidget puts one object on a canvas, while tests that need
 * another layout build it with Make. Resize changes the screen and then runs two frames, so the
 * expectations after it see widgets that have had time to react.
 */
#include "core/widgets/disabling_button.h"
#include "core/widgets/progress_bar.h"
#include "core_test.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/services/links.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/tiled_image.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard::Core {
namespace {

class WidgetsTest : public CoreTest {
protected:
    Object& MakeWidget(const std::string& components) {
        // The fragment lands inside the braces of a components map, so it must be a
        // comma-separated list of entries without braces of its own around it.
        Make("{from: core/ui/canvas, children: [{name: Widget, components: {UiRect: {size: 100}, " + components +
             "}}]}");
        return At("Widget");
    }
    void Resize(int width, int height) {
        world.Get<tumbleyard::Screen>().Resize(width, height);
        RunFrames(2);
    }
};

TEST_F(WidgetsTest, AProgressBarClampsAndPutsThePercentSignFirst) {
    Object& bar = MakeWidget("Text: {}, Slider: {max: 100}, ProgressBar: {slider: ., text: .}");
    const std::tuple<float, float, const char*> cases[] = {{150, 100, "%100"}, {-3, 0, "%0"}, {12.5f, 12.5f, "%12.5"}};
    for (const auto& [value, shown, label] : cases) {
        bar.Get<ProgressBar>().SetValue(value);
        EXPECT_EQ(bar.Get<Slider>().Value(), shown);
        EXPECT_EQ(TextAt("Widget"), label);
    }
}

TEST_F(WidgetsTest, ADisabledButtonChangesItsSprite) {
    Object& button = MakeWidget(
        "Image: {}, Button: {}, DisablingButton: {enabledSprite: core/ui/button-green, disabledSprite: "
        "core/ui/button-grey}");
    const Sprite* enabled = button.Get<Image>().GetSprite();
    ASSERT_TRUE(enabled);
    button.Get<DisablingButton>().Deactivate();
    EXPECT_NE(button.Get<Image>().GetSprite(), enabled);
    EXPECT_FALSE(button.Get<Button>().IsInteractable());
}

TEST_F(WidgetsTest, AFloatingImageSwingsBetweenItsLimitsAndAPatternScrolls) {
    Object& image = MakeWidget(
        "FloatingImage: {verticalSpeed: 20, maxVerticalOffset: 10, angularSpeed: 10, maxAngularOffset: 5}, "
        "TiledImage: {sprite: core/loading/pattern}, PatternMotionAnimation: {direction: [2, -1]}");
    // The times add up. At 20 units a second the image needs 0.5 s to reach 10, then 1 s for the
    // 20 units down to -10 and 1 s back; 10 degrees a second does the same for 5 degrees.
    for (const auto& [seconds, side] : {std::pair{0.5f, 1.f}, {1.f, -1.f}, {1.f, 1.f}}) {
        Run(seconds);
        EXPECT_NEAR(image.LocalPosition().y, 10 * side, 0.3f);
        EXPECT_NEAR(DeltaAngle(0, image.LocalRotation()), 5 * side, 0.3f);
    }
    // After 2.5 seconds the pattern has moved by (5, -2.5) from its start at (1, 1).
    EXPECT_TRUE(Near(image.Get<TiledImage>().TextureRect().min, {6, -1.5f}));
}

TEST_F(WidgetsTest, ALinkButtonOpensItsAddressAndIsHiddenWithoutOne) {
    std::string opened;
    world.Get<tumbleyard::Links>().SetBrowser([&](const std::string& address) { opened = address; });
    Make("components: {Button: {}, LinkOpen: {androidLink: 'https://example.org/terms'}}")
        .Get<Button>()
        .OnClick.Raise();
    EXPECT_EQ(opened, "https://example.org/terms");
    EXPECT_FALSE(Make("components: {Button: {}, LinkOpen: {}}").IsActive());
}

TEST_F(WidgetsTest, UiAdaptersFollowTheScreensShapeAndSafeArea) {
    Object& widget = MakeWidget(
        "UIRatioScale: {}, UIRatioPosition: {lowPosition: 1, largePosition: 2}, UIRatioSize: {lowSize: 30, largeSize: "
        "40}");
    // The limit is a ratio of 1.7 and belongs to the low side: 1700 by 1000 is low, 1701 is not.
    for (const auto& [width, isLow] : {std::pair{1780, false}, {1700, true}, {1701, false}, {1333, true}}) {
        Resize(width, 1000);
        EXPECT_EQ(widget.LocalScale(), Vec2(isLow ? 0.625f : 1)) << width;
        EXPECT_EQ(widget.Get<UiRect>().AnchoredPosition(), Vec2(isLow ? 1 : 2)) << width;
        EXPECT_EQ(widget.Get<UiRect>().Size(), Vec2(isLow ? 30 : 40)) << width;
    }

    Make(
        "{from: core/ui/canvas, name: Sides, children: [{name: Safe, components: {UISafeArea: {isConformY: false}}}]}");
    Resize(2000, 1000);
    // The area is given by two corners. On a 2000 by 1000 screen they become the anchors 100/2000
    // = 0.05 and 50/1000 = 0.05, then 0.9 and 1. Sides ignores the vertical part, so its lower
    // anchor stays 0.
    world.Get<tumbleyard::Screen>().SetSafeArea({{100, 50}, {1800, 1000}});
    RunFrames();
    EXPECT_TRUE(Near(At("Canvas/Safe").Get<UiRect>().AnchorMin(), {0.05f, 0.05f}));
    EXPECT_TRUE(Near(At("Canvas/Safe").Get<UiRect>().AnchorMax(), {0.9f, 1}));
    EXPECT_TRUE(Near(At("Sides/Safe").Get<UiRect>().AnchorMin(), {0.05f, 0}));
}

TEST_F(WidgetsTest, WorldAdaptersPullBackOnNarrowScreensAndSpreadOnWideOnes) {
    // Post is inactive and must be moved all the same.
    Make(R"(
components: {RatioHandler: {ratioComponentsParent: Props, cameraRatio: Eye}}
children:
  - {name: Eye, components: {Camera: {size: 5}, CameraRatioComponent: {distantSize: 7, distantPosition: [0, 2, 0]}}}
  - {name: Props, children: [{name: Post, at: [100, 3], active: false, components: {HorizontalRatioComponent: {}}}]})");
    struct Case {
        int width;
        float cameraSize;
        float postX;
    };
    // The change from 2200 to 2205 is too small to count.
    for (const Case& shape :
         {Case{1333, 7, 100}, {2200, 5, 123.6f}, {2205, 5, 123.6f}, {2220, 5, 124.72f}, {1780, 5, 100}}) {
        // The order of the shapes matters: 2205 must keep the place set for 2200, and the final
        // 1780 must bring Post back to 100, so its shift cannot build up from one resize to the
        // next.
        Resize(shape.width, 1000);
        EXPECT_EQ(At("Eye").Get<Camera>().Size(), shape.cameraSize) << shape.width;
        EXPECT_EQ(At("Eye").Position().y, shape.cameraSize == 7 ? 2 : 0) << shape.width;
        EXPECT_TRUE(Near(At("Post").Position(), {shape.postX, 3}, 0.02f)) << shape.width;
    }
}

}  // namespace
}  // namespace tumbleyard::Core
