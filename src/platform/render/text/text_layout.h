#pragma once

#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tumbleyard {

class DrawList;
class Font;
class Sprite;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// What decides where the letters of a text go. Sizes are in the units of the box that it is laid out in.
struct TextStyle {
    float size = 32;
    // Above 0, a text that does not fit its box shrinks, but not below this size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

// How the letters of a text are painted.
struct TextPaint {
    Color color;
    // As a fraction of the text's size; 0.08 is a firm cartoon outline.
    float outline = 0;
    // Its opacity is multiplied by that of `color`.
    Color outlineColor{0, 0, 0};
};

// A text broken into lines and placed in a box. Keep one, and build it again only when text, style or box change.
//
// The text is UTF-8 and may hold `<color=#rrggbb>...</color>` (also #rrggbbaa) and `<sprite name=Name>`, which the font
// resolves. Anything else in angle brackets is shown as it stands.
class TextLayout {
public:
    // A box without width or height sets no limit that way; the text is then aligned about that line.
    void Build(Font& font, std::string_view text, const TextStyle& style, const Rect& box);

    // What the lines take up. The width is that of the longest.
    Vec2 Size() const { return _bounds.Size(); }
    const Rect& Bounds() const { return _bounds; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // The size after shrinking.
    float FontSize() const { return _size; }

    // `placement` maps the frame of the box to that of the list's view. Letters are as fine as they appear large.
    void Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const;

private:
    struct Symbol {
        char32_t code = 0;
        const Sprite* sprite = nullptr;
        bool colored = false;
        Color color;
        // For a text of size 1.
        float advance = 0;
        Vec2 pen;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Parse(std::string_view text);
    bool ParseTag(std::string_view tag);
    bool BreakLines(float maxWidth);
    bool Fit(const TextStyle& style, Vec2 room);
    float LongestLine() const;
    void Place(const TextStyle& style, const Rect& box);

    Font* _font = nullptr;
    float _size = 0;
    Rect _bounds;
    std::vector<Symbol> _symbols;
    std::vector<Line> _lines;
    std::vector<Color> _openColors;
};

}  // namespace tumbleyard
