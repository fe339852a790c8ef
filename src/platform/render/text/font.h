#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace tumbleyard {

class Fields;
class Sprite;
class Texture;

// The game's typeface, and the sprites that can stand in its texts: `Use<Font>()`. Measures are for a text of size 1.
//
// Its section `font` of project.yaml lists inlineSprites: a name for `<sprite name=...>` tags and a sprite each.
class Font {
public:
    // The picture of one letter and where it lies about the pen. A blank has no texture.
    struct Glyph {
        const Texture* texture = nullptr;
        Rect area;
    };

    Font();
    ~Font();
    void Describe(Fields& fields);

    float Advance(char32_t code);
    float CapitalHeight() const;
    // The letter, fine enough for a text `pixelSize` large on screen, grown on all sides by `outline`.
    const Glyph& GetGlyph(char32_t code, float pixelSize, float outline);
    // None for an unknown name.
    const Sprite* InlineSprite(std::string_view name) const;

private:
    struct Face;
    struct NamedSprite {
        void Describe(Fields& fields);
        std::string name;
        const Sprite* sprite = nullptr;
    };

    std::unique_ptr<Face> _face;
    std::vector<NamedSprite> _inlineSprites;
};

}  // namespace tumbleyard
