#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class DrawList;

// The base of what a canvas paints in an object's rectangle. An object has at most one; switch it off to hide it.
//
// Fields: color, blocksRaycasts (whether touches stop here; true, but false for Text).
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The size it would like at that width; 0 sets no limit.
    virtual Vec2 PreferredSize(float /*width*/) { return {}; }
    // What it covers, given its object's rectangle.
    virtual Rect ShownArea(const Rect& area) const { return area; }
    virtual void Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) = 0;

protected:
    void OnPreferredSizeChanged();

private:
    Color _color;
    bool _blocksRaycasts = true;
};

// An invisible rectangle that takes touches.
class TouchArea : public Graphic {
public:
    void Draw(DrawList&, const Affine&, const Rect&, Color) override {}
};

}  // namespace tumbleyard
