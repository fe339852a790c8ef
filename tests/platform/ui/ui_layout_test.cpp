/*
 * Checks where UI objects land in screen pixels, how much of them is painted, and how tweens and
 * translations reach them. Each test describes its objects in YAML under one shared canvas, lets a
 * frame run so that layout settles, and compares the result with rectangles worked out by hand.
 * Those rectangles have their origin at the bottom left, with y pointing up.
 */
#include "platform/content/fields.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/services/translations.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tweens.h"
#include "support/world_test.h"

namespace tumbleyard {

namespace {

class UiLayout : public WorldTest {
protected:
    Object& Show(const std::string& yaml) { return Make(yaml, {.parent = &canvas}); }

    testing::AssertionResult Covers(const Object& object, const Rect& pixels) {
        // A frame runs first, so the rectangle reflects changes made just before the call. When
        // the lower corner is off, its failure is returned and the upper one is not compared.
        RunFrames();
        const Rect actual = ui.ScreenRect(object).value();
        const testing::AssertionResult corner = Near(actual.min, pixels.min, 0.01f);
        return corner ? Near(actual.max, pixels.max, 0.01f) : corner;
    }

    // In square pixels.
    float PaintedArea() {
        // Adds up the triangles of the whole draw list, whichever way they wind. Overlapping
        // shapes count twice, so a test has to remove an image before it measures the next.
        RunFrames();
        const DrawList& list = world.Get<Drawing>().List();
        const auto corner = [&](size_t index) { return list.Vertices()[list.Indices()[index]].position; };
        float area = 0;
        for (size_t i = 0; i < list.Indices().size(); i += 3)
            area += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

    Ui& ui = world.Get<Ui>();
    Object& canvas = Make("{name: Screen, components: {Canvas: {}}}");
};

TEST_F(UiLayout, AnchorsHoldOnEveryScreen) {
    // Sizes are scaled by the smaller of width / 1280 and height / 720. At 2400 by 1080 that is
    // 1.5, so a size of 100 becomes 150 and an offset of 20 becomes 30, which puts the right edge
    // at 2370. At 1024 by 768 it is 0.8, and the margins become 8, 16, 24 and 32, in the order
    // left, bottom, right, top. The first two cases differ only in pivot, which must not move the
    // rectangle.
    const struct {
        std::string fields;
        Vec2 screen;
        Rect pixels;
    } cases[] = {
        {"anchor: top-left, at: [20, -20], size: 96", {1280, 720}, {{20, 604}, {116, 700}}},
        {"anchor: top-left, at: [20, -20], size: 96, pivot: [1, 0]", {1280, 720}, {{20, 604}, {116, 700}}},
        {"anchor: top-right, at: [-20, -20], size: 100", {2400, 1080}, {{2220, 900}, {2370, 1050}}},
        {"anchor: fill, margin: [10, 20, 30, 40]", {1024, 768}, {{8, 16}, {1000, 736}}},
        {"anchor: fill-bottom, size: [0, 100]", {1024, 768}, {{0, 0}, {1024, 80}}},
        {"anchor: [0.25, 0.5], size: 40", {1280, 720}, {{300, 340}, {340, 380}}},
    };
    for (const auto& [fields, screen, pixels] : cases) {
        Object& object = Show("components: {UiRect: {" + fields + "}}");
        world.Get<Screen>().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_TRUE(Covers(object, pixels)) << fields;
    }
    EXPECT_THROW(Show("components: {UiRect: {anchor: north}}"), ContentError);
}

TEST_F(UiLayout, AMovedObjectKeepsItsOffsetThroughResizesAndCopies) {
    Object& object = Show("components: {UiRect: {anchor: bottom-right, at: [-10, 10], size: 100}}");
    EXPECT_TRUE(Near(object.Position(), {1220, 60})) << "placed before the first frame";
    // Moving the centre from 1220 to 1200 has to turn the offset from -10 into -30. On the wider
    // screen the scale stays 1, so the right edge lands at 1600 - 30 = 1570.
    object.SetPosition({1200, 60});
    world.Get<Screen>().Resize(1600, 720);
    EXPECT_TRUE(Covers(object, {{1470, 10}, {1570, 110}}));
    EXPECT_TRUE(Near(object.Get<UiRect>().AnchoredPosition(), {-30, 10}));
    EXPECT_TRUE(Covers(world.Instantiate(object, {.parent = &canvas}), {{1470, 10}, {1570, 110}}));

    // A new parent of another size changes what the anchor refers to, yet the object must stay
    // where it is on the screen.
    object.SetParent(&Show("components: {UiRect: {size: 50}}"));
    EXPECT_TRUE(Covers(object, {{1470, 10}, {1570, 110}}));
}

TEST_F(UiLayout, ARowFollowsItsChildren) {
    Object& row = Show(R"(
components: {UiRect: {anchor: bottom-left, fit: both}, RowLayout: {spacing: 10, padding: 5, align: top}}
children:
  - {name: A, components: {UiRect: {size: [100, 50]}}}
  - {name: B, components: {UiRect: {size: [30, 20]}}}
  - {name: Badge, components: {UiRect: {size: 500, ignoreLayout: true}}})");
    // The width is 5 + 100 + 10 + 30 + 5 = 150, and the height is the taller child plus padding,
    // 60. The badge would make the row far larger if it were not left out of the layout.
    EXPECT_TRUE(Covers(row, {{0, 0}, {150, 60}}));
    EXPECT_TRUE(Covers(At("B"), {{115, 35}, {145, 55}}));
    At("B").SetSiblingIndex(0);
    EXPECT_TRUE(Covers(At("B"), {{5, 35}, {35, 55}}));
    At("B").Get<UiRect>().SetSize({60, 20});
    EXPECT_TRUE(Covers(row, {{0, 0}, {180, 60}}));
    At("A").SetActive(false);
    // An inactive child gives up its spacing as well as its width: 5 + 60 + 5 = 70.
    EXPECT_TRUE(Covers(row, {{0, 0}, {70, 30}}));
}

TEST_F(UiLayout, StretchedChildrenShareAColumnAndAGridWraps) {
    Show(R"(
components: {UiRect: {anchor: bottom-left, size: [230, 400]}, ColumnLayout: {}}
children:
  - name: Grid
    components: {UiRect: {anchor: fill-x, fit: height}, GridLayout: {cell: 100, spacing: 10, align: top-left}}
    children:
      - {name: A, components: {UiRect: {}}}
      - {name: B, components: {UiRect: {}}}
      - {name: C, components: {UiRect: {}}}
  - {name: Rest, components: {UiRect: {anchor: fill}}})");
    // Two cells and a gap take 210 of the 230 pixels, so the third cell wraps. The grid is then
    // 210 high, and the stretched child below gets the remaining 190.
    EXPECT_TRUE(Covers(At("B"), {{110, 300}, {210, 400}}));
    EXPECT_TRUE(Covers(At("C"), {{0, 190}, {100, 290}}));
    EXPECT_TRUE(Covers(At("Rest"), {{0, 0}, {230, 190}}));
}

TEST_F(UiLayout, AFittedLabelGrowsWithItsText) {
    Object& label = Show("components: {UiRect: {size: [200, 0], fit: height}, Text: {text: One}}");
    const float oneLine = label.Get<UiRect>().Size().y;
    label.Get<Text>().SetText("Несколько слов в несколько строк");
    // No frame runs after SetText, so Size itself has to account for the new text, which wraps at
    // the fixed width of 200.
    EXPECT_GT(label.Get<UiRect>().Size().y, 2 * oneLine);
}

TEST_F(UiLayout, FillsAndClipsCutWhatIsPainted) {
    // The full image covers 10000 square pixels, so each area is the fill times that. The
    // clockwise eighth of a turn cuts a single triangle from the square.
    const std::pair<std::string, float> cases[] = {
        {"fill: 0", 0},
        {"fill: 0.25, fillFrom: top", 2500},
        {"fill: 0.125, fillFrom: clockwise", 1250},
        {"fill: 0.75, fillFrom: anticlockwise", 7500},
    };
    for (const auto& [fields, area] : cases) {
        Object& image = Show("components: {UiRect: {size: 100}, Image: {" + fields + "}}");
        EXPECT_NEAR(PaintedArea(), area, 1) << fields;
        image.DestroyNow();
    }
    Show(R"(
components: {UiRect: {size: 100}, UiClip: {}}
children: [{name: Half, components: {UiRect: {at: [50, 0], size: 100}, Image: {}}}])");
    // The child sticks out of its parent by half its width, so 50 by 100 pixels remain. Touches
    // are clipped too: x = 700 lies on the child but beyond the parent's edge at 690.
    EXPECT_NEAR(PaintedArea(), 5000, 1);
    EXPECT_TRUE(ui.IsOverUi({680, 360}));
    EXPECT_FALSE(ui.IsOverUi({700, 360}));
}

TEST_F(UiLayout, TweensDriveTheToolkitAndAFadedTextIsNotShown) {
    Object& panel = Show(R"(
components: {UiRect: {anchor: left, size: 100}, CanvasGroup: {}, Image: {}}
children: [{name: Label, components: {Text: {text: Hi}}}])");
    RunFrames();
    EXPECT_TRUE(ui.ShownText(At("Label")));
    TweenAnchoredPosition(panel.Get<UiRect>(), {40, 0}, 0.1f);
    TweenFade(panel.Get<CanvasGroup>(), 0, 0.1f);
    TweenFill(panel.Get<Image>(), 0.5f, 0.1f);
    Run(0.2f);
    EXPECT_TRUE(Covers(panel, {{40, 310}, {140, 410}}));
    EXPECT_EQ(panel.Get<Image>().Fill(), 0.5f);
    // The label has no group of its own; it counts as hidden because its parent's group has faded
    // to zero.
    EXPECT_FALSE(ui.ShownText(At("Label")));
}

TEST_F(UiLayout, ATranslatedTextFollowsTheLanguageAndFallsBack) {
    content.Define("words", "{asset: TranslationTable, phrases: {play: {Russian: Играть}}}");
    content.Define("settings", "tables: [words]");
    Translations& translations = world.Get<Translations>();
    LoadContext context(world);
    ReadRecord(translations, *content.Expanded("settings"), context);

    // The table has no English phrase, so going back to English must bring back the text written
    // in the component, which the Russian one had replaced.
    const Text& text = Show("components: {Text: {text: Play}, TranslatedText: {token: play}}").Get<Text>();
    translations.SetLanguage("Russian");
    EXPECT_EQ(text.GetText(), "Играть");
    translations.SetLanguage("English");
    EXPECT_EQ(text.GetText(), "Play");
}

}  // namespace

}  // namespace tumbleyard
