/*
 * Turns tagged UTF-8 text into symbols with pen positions and paints them as quads. Build parses
 * the text once into symbols measured for size 1, breaks them into lines at ever smaller sizes
 * until they fit or the minimum is reached, and then places them. Draw uses what Build stored,
 * including the address of the font, so the font has to outlive the layout. Because advances stay
 * in size 1 units, shrinking never needs another parse.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "platform/base/hex_color.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/text/font.h"

namespace tumbleyard {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kInlineSpriteHeight = 1.1f;
constexpr float kShrinkStep = 0.95f;
// Keeps a text on one line in a box that was sized from that very text.
constexpr float kFitTolerance = 1.001f;

// Takes the first character off a UTF-8 text. A malformed sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence: 0xC3 is 11000011, so
    // two bytes. A single one bit marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    // Keeps only the payload bits of the lead. For C3 A9 the mask is 0x1f and leaves 3; the loop
    // then makes 3 << 6 | 0x29, which is 0xE9.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so the character after a cut-off
        // sequence is still read.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // Quotes are optional and come off only as a pair. The size check keeps a lone quote from
    // counting as both ends.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
    return tag;
}

// How much of the spare room lies before the text: none, half or all, in the order of both alignments' values.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// The first line takes the full line height and each further one adds it times the spacing: 3
// lines at spacing 1.5 give 1.2 * (1 + 2 * 1.5) = 4.8. `lines` must be at least 1, since the
// subtraction is unsigned.
float BlockHeight(std::size_t lines, const TextStyle& style) {
    return kLineHeight * (1 + static_cast<float>(lines - 1) * style.lineSpacing);
}

}  // namespace

void TextLayout::Build(Font& font, std::string_view text, const TextStyle& style, const Rect& box) {
    _font = &font;
    Parse(text);
    const auto limit = [](float extent) {
        return extent > 0 ? extent * kFitTolerance : std::numeric_limits<float>::infinity();
    };
    const Vec2 room{limit(box.Size().x), limit(box.Size().y)};
    _size = style.size;
    // Fit stands first in the condition because it also breaks the lines, so `_lines` matches the
    // final `_size` even when the loop ends at the minimum. From 32 with a minimum of 30 the sizes
    // tried are 32, 30.4 and 30.
    while (!Fit(style, room) && style.minSize > 0 && _size > style.minSize) {
        _size = std::max(style.minSize, _size * kShrinkStep);
    }
    Place(style, box);
}

void TextLayout::Parse(std::string_view text) {
    _symbols.clear();
    _openColors.clear();
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A bracket that opens no valid tag falls through and is read as an ordinary character.
        if (tagEnd != std::string_view::npos && ParseTag(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        Symbol symbol{.code = TakeCharacter(text)};
        if (symbol.code == '\t') symbol.code = ' ';
        // Other control characters vanish. The tab had to become a space before this test, and a
        // newline stays with no advance as a mark for BreakLines.
        if (symbol.code < ' ' && symbol.code != '\n') continue;
        if (symbol.code != '\n') symbol.advance = _font->Advance(symbol.code);
        symbol.colored = !_openColors.empty();
        if (symbol.colored) symbol.color = _openColors.back();
        _symbols.push_back(symbol);
    }
}

// Returns whether the tag was understood; on false, Parse shows it literally. A closing colour tag
// with nothing open is still swallowed.
bool TextLayout::ParseTag(std::string_view tag) {
    if (tag == "/color") {
        if (!_openColors.empty()) _openColors.pop_back();
        return true;
    }
    if (const auto value = ValueAfter("color=", tag)) {
        const auto color = ParseHexColor(*value);
        if (color) _openColors.push_back(*color);
        return color.has_value();
    }
    const auto name = ValueAfter("sprite name=", tag);
    const Sprite* sprite = name ? _font->InlineSprite(*name) : nullptr;
    if (!sprite) return false;
    // The width follows the sprite's proportions: one of 64 by 32 advances 2.2. Its code stays 0,
    // so BreakLines handles it like a letter.
    _symbols.push_back({.sprite = sprite, .advance = kInlineSpriteHeight * sprite->Size().x / sprite->Size().y});
    return true;
}

// Divides the room by the size instead of scaling every advance: 320 units at size 32 allow a line
// width of 10. The longest line is checked as well, because without wrapping, or with one symbol
// wider than the box, no word is split and yet the text sticks out.
bool TextLayout::Fit(const TextStyle& style, Vec2 room) {
    const bool wordsWhole = BreakLines(style.wrap ? room.x / _size : std::numeric_limits<float>::infinity());
    return wordsWhole && BlockHeight(_lines.size(), style) * _size <= room.y && LongestLine() * _size <= room.x;
}

// Returns false when a word had to be split.
bool TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    bool wordsWhole = true;
    Line line;
    // The line as it would be if it ended before the word in hand.
    Line beforeWord;
    float pen = 0;
    for (std::size_t at = 0; at < _symbols.size();) {
        const Symbol& symbol = _symbols[at];
        // Spaces never overflow, and an empty line accepts its first symbol however wide, so the
        // loop cannot get stuck.
        const bool overflows = symbol.code != ' ' && pen + symbol.advance > maxWidth && line.end > line.begin;
        if (symbol.code == '\n') {
            ++at;
        } else if (overflows && beforeWord.end > beforeWord.begin) {
            // Goes back to the end of the previous word and skips the spaces after it. With
            // advances of 1 and a limit of 4, "ab cd" overflows at d, ends the line after b and
            // resumes at c.
            line = beforeWord;
            for (at = line.end; _symbols[at].code == ' ';) ++at;
        } else if (overflows) {
            // The word fills the line from its start, so it is cut here and the symbol in hand
            // opens the next line.
            wordsWhole = false;
        } else {
            pen += symbol.advance;
            ++at;
            if (symbol.code == ' ') {
                beforeWord = line;
            } else {
                // Only visible symbols extend the line, which keeps trailing spaces out of its
                // width and so out of the alignment.
                line.end = at;
                line.width = pen;
            }
            continue;
        }
        _lines.push_back(line);
        line = beforeWord = {at, at, 0};
        pen = 0;
    }
    // Runs for an empty text too, so there is at least one line, as BlockHeight needs.
    _lines.push_back(line);
    return wordsWhole;
}

float TextLayout::LongestLine() const {
    float longest = 0;
    for (const Line& line : _lines) longest = std::max(longest, line.width);
    return longest;
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    const Vec2 size = Vec2(LongestLine(), BlockHeight(_lines.size(), style)) * _size;
    // The spare room may be negative: a centred line that is too wide sticks out equally on both
    // sides.
    const auto leftEdge = [&](float width) { return box.min.x + (box.Size().x - width) * LeadingShare(style.align); };
    const float top = box.max.y - (box.Size().y - size.y) * LeadingShare(style.verticalAlign);
    _bounds = {{leftEdge(size.x), top - size.y}, {leftEdge(size.x) + size.x, top}};

    // Capitals and digits are what the eye centres, so they sit in the middle of their line.
    float baseline = top - (kLineHeight + _font->CapitalHeight()) / 2 * _size;
    for (const Line& line : _lines) {
        float x = leftEdge(line.width * _size);
        for (std::size_t at = line.begin; at < line.end; ++at) {
            _symbols[at].pen = {x, baseline};
            x += _symbols[at].advance * _size;
        }
        baseline -= kLineHeight * style.lineSpacing * _size;
    }
}

void TextLayout::Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const {
    if (_symbols.empty() || paint.color.a <= 0) return;
    const Affine toScreen = list.View() * placement;
    // The longer of the two transformed axes decides, so glyphs are fine enough under uneven
    // scaling.
    const float pixelSize = _size * std::max(Length(toScreen.x), Length(toScreen.y));
    const auto addLetter = [&](const Symbol& symbol, float outline, Color color) {
        // Skips spaces, newlines and inline sprites, whose code is 0.
        if (symbol.code <= ' ') return;
        const Font::Glyph& glyph = _font->GetGlyph(symbol.code, pixelSize, outline);
        if (!glyph.texture) return;
        list.AddQuad(glyph.texture, placement,
                     {symbol.pen + glyph.area.min * _size, symbol.pen + glyph.area.max * _size}, color);
    };

    // Takes only the opacity of the paint's colour, so outlines, sprites and tagged letters fade
    // with the text without taking on its tint.
    const Color fade = Color{}.WithAlpha(paint.color.a);
    // All outlines come before the first fill; otherwise a letter's outline would cover its
    // neighbour.
    if (paint.outline > 0) {
        for (const Symbol& symbol : _symbols) addLetter(symbol, paint.outline, paint.outlineColor * fade);
    }
    for (const Symbol& symbol : _symbols) {
        if (symbol.sprite) {
            // Centres the sprite on the middle of the capitals. With a capital height of 0.7 it
            // reaches from 0.2 below the baseline to 0.9 above.
            const Vec2 centre = symbol.pen + Vec2(symbol.advance, _font->CapitalHeight()) * (_size / 2);
            list.AddQuad(symbol.sprite, placement,
                         Rect::Around(centre, Vec2(symbol.advance, kInlineSpriteHeight) * _size), fade);
        } else {
            addLetter(symbol, 0, symbol.colored ? symbol.color * fade : paint.color);
        }
    }
}

}  // namespace tumbleyard
