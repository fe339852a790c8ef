#pragma once

#include "platform/ui/graphic.h"

namespace tumbleyard {

class Sprite;

// A sprite repeated without end, seen through a window that can be moved to scroll the pattern.
//
// Fields: those of Graphic, sprite, textureRect (the window, in repeats: [0, 0, 1, 1]), tile (when given, the size of
// one repeat in units; only the window's corner then counts, so the pattern keeps its shape on any screen).
class TiledImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Rect& TextureRect() const { return _textureRect; }
    void SetTextureRect(const Rect& rect) { _textureRect = rect; }

    void Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) override;

private:
    const Sprite* _sprite = nullptr;
    Rect _textureRect{{0, 0}, {1, 1}};
    Vec2 _tile;
};

}  // namespace tumbleyard
