#pragma once

#include "platform/ui/graphic.h"

namespace tumbleyard {

class Sprite;

// A sprite stretched over the rectangle, in nine slices when the sprite has a border. Without one, a plain colour.
//
// Fields: those of Graphic, sprite, keepAspect (as large as fits without distortion), native (ignore the rectangle: one
// unit for each pixel of the art, about its pivot, as for the limbs of a figure), borderScale (of the slices, 1),
// fill (how much is shown, 1), fillFrom (left, right, bottom, top, or from twelve o'clock: clockwise, anticlockwise).
class Image : public Graphic {
public:
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    Vec2 PreferredSize(float width) override;
    Rect ShownArea(const Rect& area) const override;
    void Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) override;

private:
    void DrawWhole(DrawList& list, const Affine& placement, const Rect& area, Color color) const;

    const Sprite* _sprite = nullptr;
    bool _keepAspect = false;
    bool _native = false;
    float _borderScale = 1;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
};

}  // namespace tumbleyard
