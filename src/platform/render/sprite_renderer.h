#pragma once

#include "platform/base/color.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace tumbleyard {

enum class DrawMode { Simple, Sliced, Tiled };

// Shows a sprite at its object.
//
// Fields: sprite, color, flipX, flipY, mode (Simple, Sliced, Tiled), size (in units; the sprite's own when left out),
// and those of Drawable.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Mirrors the picture about its pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    DrawMode Mode() const { return _mode; }
    void SetMode(DrawMode mode) { _mode = mode; }
    Vec2 Size() const { return Area().Size(); }
    void SetSize(Vec2 size) { _size = size; }

    // Shows `texture` in place of the sprite's own pixels, over the part `uv` of the sprite's area, until it is
    // destroyed or none is given. The picture is then neither sliced nor tiled.
    void ReplaceTexture(Texture* texture, const Rect& uv = {{0, 0}, {1, 1}});

    // The rectangle that is painted, and the mapping from its frame to the world with the flips applied.
    Rect Area() const;
    // Less than the whole area when a replaced texture covers only a part.
    Rect PaintedArea() const;
    Affine Placement() const;

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    void AddSilhouette(std::vector<MaskPiece>& pieces) const override;

    const Sprite* _sprite = nullptr;
    Color _color;
    Vec2 _size;
    DrawMode _mode = DrawMode::Simple;
    bool _flipX = false;
    bool _flipY = false;
    Ref<Texture> _replacement;
    Rect _replacedPart;
};

}  // namespace tumbleyard
