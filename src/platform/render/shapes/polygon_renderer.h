#pragma once

#include <array>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/drawable.h"

namespace tumbleyard {

class Sprite;

// A filled shape with an outline, for hills, ramps and other ground that no sprite fits.
//
// Fields, besides those of Drawable:
//   points                       in the object's frame, either way round; the shape must not cross itself
//   color                        the fill
//   pattern, patternColor        a sprite repeated over the fill, and its tint
//   surfaceDepth, surfaceColor   a band, such as grass, below the edges that face up; none by default
//   outlineWidth, outlineColor   in world units; 0.04 and black
class PolygonRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    const std::vector<Vec2>& Points() const { return _points; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    void AddSilhouette(std::vector<MaskPiece>& pieces) const override;
    void DrawFill(DrawList& list) const;
    void DrawSurface(DrawList& list) const;

    std::vector<Vec2> _points;
    Color _color;
    const Sprite* _pattern = nullptr;
    Color _patternColor;
    float _surfaceDepth = 0;
    Color _surfaceColor;
    float _outlineWidth = 0.04f;
    Color _outlineColor{0, 0, 0};

    Rect _localBounds;
    std::vector<std::array<Vec2, 3>> _triangles;
    // The points in the world, with the first repeated at the end.
    std::vector<Vec2> _rim;
};

}  // namespace tumbleyard
