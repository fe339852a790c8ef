#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace tumbleyard {

class Fields;
class Sprite;
class Texture;
class World;

// The game's typeface, and the sprites that can stand in its texts: `Use<Font>()`. Measures are for a text of size 1.
//
// Settings in project.yaml: inlineSprites (the sprite for each name used in a `<sprite name=...>` tag).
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

    std::unique_ptr<Face> _face;
    std::map<std::string, const Sprite*> _inlineSprites;
};

}  // namespace tumbleyard
