/*
 * Checks what the world hands over for drawing, without painting a pixel: camera mapping, paint
 * order, visibility reports, vertex counts, trail bounds and text layout. Drawing tests change
 * objects, run frames and then read the draw list, which is held by reference and so shows the
 * latest frame. Layout tests build text straight from the font and measure it against the width of
 * shorter samples, so they need no fixed letter sizes.
 */
#include "platform/render/drawing.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/shapes/trail_renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/font.h"
#include "platform/render/text/text_layout.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

struct Watcher : Component, VisibilityListener {
    void OnBecameVisible() override { seen += '+'; }
    void OnBecameInvisible() override {
        seen += '-';
        // Comes last, since the watcher itself is gone after this call and its fields must not be
        // touched.
        if (destroysItself) GetObject().DestroyNow();
    }

    std::string seen;
    bool destroysItself = false;
};

struct DrawingTest : WorldTest {
    // Without fields the text ends in a comma, which a YAML flow mapping allows.
    Object& Show(const std::string& sprite, const std::string& fields = "") {
        return Make("components: {SpriteRenderer: {sprite: render/" + sprite + ", " + fields + "}}");
    }

    // The first letter of each sprite's name, back to front.
    std::string PaintOrder() {
        RunFrames();
        std::string order;
        for (const DrawList::Run& run : list.Runs()) {
            // The cast is unchecked, so a test that asks for the paint order may draw nothing but
            // sprites. "render/disc" gives 'd'.
            order += static_cast<const Sprite&>(*run.texture).Id().at(std::string_view("render/").size());
        }
        return order;
    }

    Camera& camera = Make("components: {Camera: {size: 5}}").Get<Camera>();
    const DrawList& list = world.Get<Drawing>().List();
};

TEST_F(DrawingTest, CameraMapsTheWorldToPixelsAndFollowsTheScreen) {
    camera.GetObject().SetPosition({10, 1});
    // A size of 5 is half the view's height, so 720 pixels span 10 units at 72 each. The point
    // lies 1 right and 5 up of the camera: 640 + 72 = 712 and 360 + 360 = 720.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({11, 6}), {712, 720}));
    world.Get<Screen>().Resize(400, 200);
    world.Get<Screen>().Resize(0, 0);
    // The empty size before this must be ignored. At 400 by 200 a unit is 20 pixels, so the lower
    // left corner is 10 left and 5 down of {10, 1}.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({0, 0}), {0, -4}));
    camera.GetObject().SetRotation(90);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 2}), {220, 100}));

    Object& other = Make("components: {Camera: {}}");
    EXPECT_NE(world.Get<Drawing>().MainCamera(), &camera);
    other.DestroyNow();
    EXPECT_EQ(world.Get<Drawing>().MainCamera(), &camera);
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenAge) {
    auto& disc = Show("disc").Get<SpriteRenderer>();
    auto& framed = Show("framed").Get<SpriteRenderer>();
    auto& quarters = Show("quarters", "sortingLayer: Background, order: 9").Get<SpriteRenderer>();
    // The layer outweighs the order of 9, and between equals the older disc is painted first.
    EXPECT_EQ(PaintOrder(), "qdf");
    EXPECT_EQ(list.DrawCalls(), 1);

    disc.SetEnabled(false);
    EXPECT_EQ(PaintOrder(), "qf");
    disc.SetEnabled(true);
    // Switching a renderer off and on must not make it count as younger than framed.
    EXPECT_EQ(PaintOrder(), "qdf");
    framed.SetSortingOrder(-1);
    quarters.SetSortingLayer("Vehicle");
    EXPECT_EQ(PaintOrder(), "fdq");
    EXPECT_EQ(quarters.SortingLayer(), "Vehicle");
    disc.GetObject().DestroyNow();
    EXPECT_EQ(PaintOrder(), "fq");
    EXPECT_THROW(framed.SetSortingLayer("Attic"), std::invalid_argument);
}

TEST_F(DrawingTest, TellsListenersWhenBoundsEnterAndLeaveTheView) {
    Object& object = Show("disc");
    const Ref<Watcher> watcher = object.Add<Watcher>();
    // The view ends at 5 and the disc reaches half a unit from its centre. At 5.6 its edge is at
    // 5.1, still outside; at 5.4 it is at 4.9 and comes into view.
    for (const float y : {5.6f, 5.4f, 0.f, -5.6f, 0.f}) {
        object.SetPosition({0, y});
        RunFrames();
    }
    EXPECT_EQ(watcher->seen, "+-+");

    // Off and on again between two frames is no change of visibility, so nothing is reported.
    object.SetActive(false);
    object.SetActive(true);
    object.Get<SpriteRenderer>().SetSortingOrder(4);
    RunFrames();
    EXPECT_EQ(watcher->seen, "+-+");

    watcher->destroysItself = true;
    object.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(watcher);
}

TEST_F(DrawingTest, AVastTiledSpriteCostsOnlyTheTilesInView) {
    Show("disc", "mode: tiled, size: [100000, 100000]");
    RunFrames();
    // The view is 10 high and 10 * 1280 / 720 = 17.8 wide. Tiles of one unit need 18 columns and
    // 10 rows, with 4 vertices each.
    EXPECT_EQ(list.Vertices().size(), 18u * 10 * 4);
}

TEST_F(DrawingTest, ATrailCoversTheRecentWayAndIsWipedWithItsObject) {
    Object& bullet = Make("components: {TrailRenderer: {time: 0.5, width: 0}}");
    for (int frame = 0; frame <= 60; ++frame) {
        bullet.SetPosition({frame / 10.f, 0});
        RunFrames();
    }
    const auto& trail = bullet.Get<TrailRenderer>();
    // The bullet moves 0.1 a frame. Half a second is 30 frames, so the trail reaches back 3 units
    // from 6.
    EXPECT_TRUE(Near(trail.Bounds().min, {3, 0}));
    EXPECT_TRUE(Near(trail.Bounds().max, {6, 0}));

    bullet.SetActive(false);
    bullet.SetPosition({-2, 0});
    bullet.SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(trail.Bounds().max, {-2, 0}));
}

TEST_F(DrawingTest, BrokenContentIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"SpriteRenderer: {sprite: render/nothing}", "no sprite \"render/nothing\""},
        {"SpriteRenderer: {sprite: render/bad-pivot}", "data-pivot"},
        {"SpriteRenderer: {sortingLayer: Attic}", "sorting layer"},
        {"PolygonRenderer: {points: [[0, 0], [1, 1]]}", "enclose an area"},
    };
    for (const auto& [component, complaint] : cases) {
        // The line break puts the component on the second line, which is the ":2" looked for in
        // the error.
        Guarded(nullptr, [&] { Make("components:\n  " + component); });
        const std::string errors = TakeErrors();
        EXPECT_TRUE(Mentions(errors, complaint));
        EXPECT_TRUE(Mentions(errors, ":2"));
    }
}

struct TextLayoutTest : WorldTest {
    TextLayout Lay(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
        TextLayout layout;
        layout.Build(world.Get<Font>(), text, style, {{0, 0}, box});
        return layout;
    }
    float Width(std::string_view text) { return Lay(text).Size().x; }
};

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideWordsOnlyWhenItMust) {
    // Spaces at a break add no width, "\r\n" is one break, and an empty line counts. A word too
    // long for the box starts on a new line before it is split: "i mmmm" becomes "i", "mmm", "m".
    const struct {
        const char* text;
        const char* widest;
        int lines;
    } cases[] = {
        {"one two", "one two", 1}, {"ёж и уж   ёж и", "ёж и уж", 2}, {"one\r\n\nun", "one", 3}, {"mmmmmmm", "mmm", 3},
        {"i mmmm", "mmm", 3},
    };
    for (const auto& [text, widest, lines] : cases) {
        const TextLayout layout = Lay(text, {}, {Width(widest), 0});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_FLOAT_EQ(layout.Size().x, Width(widest)) << text;
    }
    // Even a box narrower than a letter takes one letter a line.
    EXPECT_EQ(Lay("ab", {}, {1, 1}).LineCount(), 2);
    EXPECT_EQ(Lay("a b", {.wrap = false}, {1, 1}).LineCount(), 1);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndAlignsInItsBox) {
    const TextStyle style{.minSize = 10, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    const TextLayout shrunk = Lay("Настройки", style, {100, 200});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.Size().x, 97, 3.2f);
    EXPECT_TRUE(Near(shrunk.Bounds().max, {100, 200}));
    EXPECT_EQ(Lay("Настройки", style, {5, 5}).FontSize(), 10);
}

TEST_F(TextLayoutTest, TagsTakeNoRoomUnlessTheyAreUnknown) {
    EXPECT_FLOAT_EQ(Width("<color=#ff0000>5</color>"), Width("5"));
    EXPECT_NEAR(Width("5<sprite name=SoftValue>") - Width("5"), TextStyle{}.size, 8);
    for (const char* text : {"<sprite name=Nothing>", "<color=#12>", "1 < 2 > 0"})
        EXPECT_GT(Width(text), Width("1 < 2"));
    // A lone first byte of a two-byte UTF-8 letter is laid out as a question mark.
    EXPECT_FLOAT_EQ(Width("a\xd0"), Width("a?"));
}

}  // namespace
}  // namespace tumbleyard
