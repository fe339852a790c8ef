/*
 * Paints worlds into an offscreen picture and compares single pixels with the colours expected
 * there. A test sets up sprites or an overlay, a shot runs a frame and captures its draw list, and
 * points given in world units are turned into picture pixels. Besides colours, the tests watch the
 * number of draw calls, which must stay at one while the textures fit into a shared atlas.
 */
#include "platform/render/output/renderer.h"

#include "platform/render/drawing.h"
#include "platform/render/dynamic_texture.h"
#include "platform/render/output/window.h"
#include "platform/render/png_file.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// Real pixels of a white view that spans 10 by 10 units, 20 pixels each.
struct RendererTest : WorldTest {
    RendererTest() {
        world.Get<Screen>().Resize(200, 200);
        Make("components: {Camera: {size: 5, background: '#ffffff'}}");
    }

    void Shoot() {
        RunFrames();
        picture = renderer.Capture(drawing.List());
    }

    void ExpectPixels(std::initializer_list<std::pair<Vec2, Pixel>> expected) {
        Shoot();
        for (const auto& [point, color] : expected) {
            // Picture rows count downwards, so y is turned over: {-3, 3} is read at column 40, row
            // 40. This holds while the camera stays at the origin and the screen at 200 by 200.
            const Pixel found = picture.At(static_cast<int>(100 + point.x * 20), static_cast<int>(100 - point.y * 20));
            EXPECT_EQ(found, color) << "at " << point.x << ", " << point.y;
        }
    }

    Drawing& drawing = world.Get<Drawing>();
    // Must be declared before the renderer, which is built from it and has to be destroyed first.
    // Its 64 by 64 size does not limit the picture, which follows the screen.
    Window window{Window::Kind::Offscreen, "", 64, 64};
    Renderer renderer{window};
    Bitmap picture;
};

TEST_F(RendererTest, SpritesKeepTheirPivotFlipsBordersAndTiles) {
    auto& sprite = Make("components: {SpriteRenderer: {sprite: render/quarters}}").Get<SpriteRenderer>();
    // The points lie just inside the sprite's edges, which run from -0.5 to 1.5 across and up from
    // 0. A pivot that is off by a pixel or two shows up as a wrong colour.
    ExpectPixels(
        {{{-0.48, 0.98}, kRed}, {{1.48, 0.98}, kGreen}, {{0, 0.02}, kBlue}, {{1, 0.2}, kYellow}, {{0, -0.02}, kWhite}});
    sprite.SetFlipX(true);
    sprite.SetFlipY(true);
    // Flips turn around the pivot, so the green at {1, 0.8} lands on {-1, -0.8}.
    ExpectPixels({{{-1, -0.8}, kGreen}, {{0, -0.2}, kBlue}});
    sprite.SetEnabled(false);

    auto& frame =
        Make("components: {SpriteRenderer: {sprite: render/framed, mode: sliced, size: 8}}").Get<SpriteRenderer>();
    ExpectPixels({{{-3.1, 0}, kRed}, {{0, 3.1}, kRed}, {{-2.3, 0}, kGreen}, {{2.3, 0}, kBlue}});
    frame.SetMode(DrawMode::Tiled);
    ExpectPixels({{{-3.1, 0}, kRed}, {{-2.25, 0.5}, kBlue}, {{2.25, 0.5}, kGreen}});
}

TEST_F(RendererTest, EdgesTakeNoColourFromNeighboursOrEmptyPixelsAtAnyScale) {
    Make("{at: [4, 4], components: {SpriteRenderer: {sprite: render/quarters}}}");
    Object& disc = Make("components: {SpriteRenderer: {sprite: render/disc}}");
    Make("{at: [4, 4], components: {SpriteRenderer: {sprite: render/framed}}}");
    for (const float scale : {0.2f, 0.45f, 1.f, 4.f}) {
        disc.SetLocalScale(Vec2(scale));
        Shoot();
        int darkest = 255;
        for (int y = 55; y < 145; ++y) {
            // Red, green or blue leaking in from a neighbour, or black from empty pixels, lowers
            // the red or green channel. The plus signs turn the channels into ints, so that
            // std::min compares a single type.
            for (int x = 55; x < 145; ++x) darkest = std::min({darkest, +picture.At(x, y).r, +picture.At(x, y).g});
        }
        EXPECT_GE(darkest, 253) << scale;
    }
}

TEST_F(RendererTest, MasksAndClipsCutWithoutDrawCalls) {
    Make(R"(components:
              PolygonRenderer: {points: [[-4, -4], [-4, 0], [0, -2], [4, 0], [4, -4]], color: '#00ff00', mask: true})");
    Make("components: {SpriteRenderer: {sprite: render/disc, size: 8, color: '#ff0000', masked: true}}");
    Scope owner;
    drawing.OnOverlay.Add(&owner, [](DrawList& list) {
        // The clip counts pixels from the lower left. It leaves the quad 20 to 40 across and 160
        // to 180 up, so {-3.5, 3.5}, at 30 and 170, is blue, while its neighbours at 42 across or
        // 158 up stay white.
        list.SetClip(Rect{{0, 160}, {40, 200}});
        list.AddQuad(nullptr, {}, {{20, 100}, {200, 180}}, {0, 0, 1});
    });
    // The mask's notch lies at y = -2 in the middle, so the disc shows at -2.5 and not at -1.5.
    // The corner at -3.7 is inside the mask but outside the disc, and keeps the mask's own green.
    ExpectPixels({{{0, -2.5}, kRed},
                  {{0, -1.5}, kWhite},
                  {{-3.7, -3.7}, kGreen},
                  {{-3.5, 3.5}, kBlue},
                  {{-2.9, 3.5}, kWhite},
                  {{-3.5, 2.9}, kWhite}});
    EXPECT_EQ(drawing.List().DrawCalls(), 1);
}

TEST_F(RendererTest, OnlyTheEditedPartOfADynamicTextureIsUploadedAgain) {
    auto& sprite = Make("components: {SpriteRenderer: {sprite: render/disc, size: 8}}").Get<SpriteRenderer>();
    DynamicTexture texture(Bitmap(80, 80, kRed));
    sprite.ReplaceTexture(&texture);
    ExpectPixels({{{-3, 3}, kRed}});

    // The whole bitmap turns blue, but just two areas are marked as edited. With 10 texture pixels
    // to a unit, {-3, 3} and {0, 3} fall into them at 10 and 40 across, while {3, -3} at 70, 70
    // must still show the old red.
    texture.Edit({0, 0, 20, 20}) = Bitmap(80, 80, kBlue);
    texture.Edit({30, 0, 20, 20});
    ExpectPixels({{{-3, 3}, kBlue}, {{0, 3}, kBlue}, {{3, -3}, kRed}});
}

TEST_F(RendererTest, TexturesStayRightWhenTheAtlasOverflowsOrTheyOutgrowIt) {
    std::vector<std::unique_ptr<DynamicTexture>> textures;
    Scope owner;
    drawing.OnOverlay.Add(&owner, [&](DrawList& list) {
        float x = 0;
        for (const auto& texture : textures) {
            list.AddQuad(texture.get(), {}, {{x, 0}, {x + 10, 200}}, {});
            x += 10;
        }
    });
    // In turn: fits, fits only once the atlas is emptied, makes it grow, needs sheets of their own.
    for (const auto& [count, side] : {std::pair{4, 700}, {3, 700}, {7, 700}, {2, 1000}}) {
        // The shade differs for each texture of each round, such as 7 * 20 + 3 = 143, so a picture
        // left over from an earlier round cannot pass.
        const auto shade = [count](int i) { return Pixel{static_cast<std::uint8_t>(count * 20 + i), 0, 0, 255}; };
        textures.clear();
        for (int i = 0; i < count; ++i)
            textures.push_back(std::make_unique<DynamicTexture>(Bitmap(side, side, shade(i))));
        Shoot();
        for (int i = 0; i < count; ++i) EXPECT_EQ(picture.At(i * 10 + 5, 100), shade(i));
        EXPECT_EQ(drawing.List().DrawCalls(), side == 700 ? 1 : count);
    }
    textures.clear();
    // No frame is run after the textures are gone, so the list still holds their quads. These must
    // be left out and the background shown.
    EXPECT_EQ(renderer.Capture(drawing.List()).At(5, 100), kWhite);
}

TEST_F(RendererTest, TheGalleryTakesOneDrawCallAndSavesAsAScreenshot) {
    world.Get<Screen>().Resize(1280, 720);
    LoadScene("render/gallery");
    Shoot();
    EXPECT_EQ(drawing.List().DrawCalls(), 1);

    const std::string file = dataFolder.Path() + "/gallery.png";
    renderer.SaveScreenshot(drawing.List(), file);
    EXPECT_TRUE(PngFile::Read(file).pixels == picture.pixels);
    // A path below an ordinary file cannot be created, so saving has to fail.
    EXPECT_THROW(renderer.SaveScreenshot(drawing.List(), file + "/below"), std::runtime_error);
}

}  // namespace
}  // namespace tumbleyard
