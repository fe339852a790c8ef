/*
 * Measures letters and rasterises them through FreeType. GetGlyph rounds the wanted size and
 * outline to fixed steps, takes the letter's measures in ems and creates a texture of the right
 * size; the pixels are painted only when ReadPixels is called. Measures and renditions are kept in
 * two maps for the life of the font. Both paths load into the one glyph slot of the shared
 * FT_Face, so each loads its letter anew before reading the slot.
 */
#include "platform/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/render/texture.h"

namespace tumbleyard {
namespace {

// Letters are rasterised at these sizes only, so that a text that grows or pulses does not fill the atlas.
constexpr std::array kRasterSizes{12, 16, 22, 30, 40, 54, 72, 96, 128, 172, 230};
// Letters do not sit on whole pixels; a texture somewhat finer than the screen keeps them sharp all the same.
constexpr float kOversampling = 1.2f;
// Even the bold cut is lighter than the art's lines, most of all in white on an outline, so every letter is grown.
constexpr float kExtraWeight = 0.012f;
constexpr float kOutlineSteps = 100;
// FreeType gives stroke radii in 64ths of a pixel.
constexpr float kFreeTypeUnitsPerPixel = 64;

// One letter at one size, rasterised only when it is shown.
class GlyphTexture : public Texture {
public:
    // `box` is in pixels from the pen, upwards.
    GlyphTexture(FT_Face face, FT_UInt index, int size, float outline, const Rect& box)
        : Texture(static_cast<int>(box.Size().x), static_cast<int>(box.Size().y)),
          _face(face),
          _index(index),
          _size(size),
          _outline(outline),
          _left(static_cast<int>(box.min.x)),
          _top(static_cast<int>(box.max.y)) {}

    Bitmap ReadPixels() const override {
        Bitmap bitmap(Width(), Height());
        // The face is shared by letters of all sizes, so its size must be set again before each
        // load.
        FT_Set_Pixel_Sizes(_face, 0, _size);
        if (FT_Load_Glyph(_face, _index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return bitmap;
        // The letter and the stroke along its edges are added up, which makes it grow outwards by
        // the stroke's radius.
        Paint(bitmap, 0);
        Paint(bitmap, _outline * _size);
        return bitmap;
    }

private:
    // Adds the loaded letter itself or, given a radius, a stroke along its edges.
    void Paint(Bitmap& bitmap, float strokeRadius) const {
        FT_Glyph glyph = nullptr;
        // This is a copy of the loaded glyph, so stroking it leaves the slot intact for the next
        // call.
        if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return;
        FT_Stroker stroker = nullptr;
        if (strokeRadius > 0 && FT_Stroker_New(_face->glyph->library, &stroker) == 0) {
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokeRadius * kFreeTypeUnitsPerPixel),
                           FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Here and in the conversion below, true lets FreeType free the old glyph and put the
            // new one in its place, so a single release at the end is enough.
            FT_Glyph_Stroke(&glyph, stroker, true);
            FT_Stroker_Done(stroker);
        }
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            AddCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph), bitmap);
        }
        FT_Done_Glyph(glyph);
    }

    void AddCoverage(const FT_BitmapGlyphRec& glyph, Bitmap& bitmap) const {
        // FreeType counts from the pen, with top upwards, while bitmap rows run downwards: with
        // the box's top at 32 and the glyph's at 30, its first row lands in row 2.
        const int left = glyph.left - _left;
        const int top = _top - glyph.top;
        const int right = std::min(bitmap.width, left + static_cast<int>(glyph.bitmap.width));
        const int bottom = std::min(bitmap.height, top + static_cast<int>(glyph.bitmap.rows));
        for (int y = std::max(top, 0); y < bottom; ++y) {
            for (int x = std::max(left, 0); x < right; ++x) {
                // Letter and stroke overlap along the edges, so the sum is capped at full
                // coverage.
                const int sum = bitmap.At(x, y).a + glyph.bitmap.buffer[(y - top) * glyph.bitmap.pitch + x - left];
                const auto coverage = static_cast<std::uint8_t>(std::min(sum, 255));
                // White, already multiplied by its coverage.
                bitmap.At(x, y) = {coverage, coverage, coverage, coverage};
            }
        }
    }

    FT_Face _face;
    FT_UInt _index;
    int _size;
    float _outline;
    int _left;
    int _top;
};

}  // namespace

// The open font file, and all that has been looked up in it.
struct Font::Face {
    // In ems, so one entry serves every size.
    struct Metrics {
        FT_UInt index = 0;
        float advance = 0;
        Rect ink;
    };
    struct Rendition {
        Glyph glyph;
        std::unique_ptr<GlyphTexture> texture;
    };

    Face() {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, TUMBLEYARD_FONT_FILE, 0, &face) != 0) {
            // The destructor does not run when the constructor throws, so the library is closed
            // here.
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot open the font " TUMBLEYARD_FONT_FILE);
        }
    }
    // Closing the library closes the face with it.
    ~Face() { FT_Done_FreeType(library); }

    const Metrics& Measure(char32_t code) {
        const auto [entry, isNew] = metrics.try_emplace(code);
        Metrics& letter = entry->second;
        if (!isNew) return letter;
        letter.index = FT_Get_Char_Index(face, code);
        // Unscaled font units do not depend on the pixel size last set on the face. A letter that
        // fails to load is remembered with no advance and no ink.
        if (FT_Load_Glyph(face, letter.index, FT_LOAD_NO_SCALE) != 0) return letter;
        const FT_Glyph_Metrics& raw = face->glyph->metrics;
        const float em = face->units_per_EM;
        letter.advance = static_cast<float>(raw.horiAdvance) / em;
        // The bearing is the top of the ink above the baseline, so a letter that hangs below the
        // line gets a negative minimum.
        letter.ink = {Vec2(raw.horiBearingX, raw.horiBearingY - raw.height) / em,
                      Vec2(raw.horiBearingX + raw.width, raw.horiBearingY) / em};
        return letter;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<std::uint64_t, Rendition> renditions;
};

Font::Font() : _face(std::make_unique<Face>()) {}

Font::~Font() = default;

void Font::NamedSprite::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("sprite", sprite);
}

void Font::Describe(Fields& fields) {
    fields.Optional("inlineSprites", _inlineSprites);
}

float Font::Advance(char32_t code) {
    return _face->Measure(code).advance;
}

float Font::CapitalHeight() const {
    return _face->Measure('H').ink.max.y;
}

const Font::Glyph& Font::GetGlyph(char32_t code, float pixelSize, float outline) {
    // Takes the next size up: 20 pixels become 24 with oversampling, then 30. The search stops one
    // short of the end, so anything larger gets 230.
    const int size = *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixelSize * kOversampling);
    // Rounded up to whole hundredths of an em, so 0.034 becomes step 4. Outlines within one step
    // share a texture.
    const auto outlineStep = static_cast<std::uint64_t>(std::ceil(Clamp01(outline) * kOutlineSteps));
    // Code, size and outline step each have bits of their own, since size and step stay far below
    // 65536.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size) << 16 | outlineStep;
    const auto [entry, isNew] = _face->renditions.try_emplace(key);
    // References into an unordered_map survive later insertions, so glyphs already handed out stay
    // valid.
    Face::Rendition& rendition = entry->second;
    if (!isNew) return rendition.glyph;

    const Face::Metrics& letter = _face->Measure(code);
    // A space has no ink; its entry keeps the default glyph without a texture.
    if (letter.ink.Size().x <= 0) return rendition.glyph;
    const float grown = kExtraWeight + static_cast<float>(outlineStep) / kOutlineSteps;
    const auto scale = static_cast<float>(size);
    // Rounds outwards to whole pixels and adds one as a margin. Ink from 0.05 to 0.55, grown by
    // 0.032 at size 40, spans 0.72 to 23.28 and gets a box from -1 to 25.
    const Rect box{glm::floor((letter.ink.min - grown) * scale) - 1.f,
                   glm::ceil((letter.ink.max + grown) * scale) + 1.f};
    rendition.texture = std::make_unique<GlyphTexture>(_face->face, letter.index, size, grown, box);
    // Dividing by the size turns the rounded box back into ems.
    rendition.glyph = {rendition.texture.get(), {box.min / scale, box.max / scale}};
    return rendition.glyph;
}

const Sprite* Font::InlineSprite(std::string_view name) const {
    // The first entry wins if a name occurs twice.
    for (const NamedSprite& entry : _inlineSprites) {
        if (entry.name == name) return entry.sprite;
    }
    return nullptr;
}

}  // namespace tumbleyard
