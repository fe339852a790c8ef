#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/shapes/stroke.h"

namespace tumbleyard {

// A line through a list of points, such as a laser sight or a rope. Its width is in world units whatever its scale.
//
// Fields: points, worldSpace (else they are in the object's frame), and those of StrokeStyle and Drawable.
class LineRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    // Throws for an index past the count.
    Vec2 GetPoint(int index) const { return _points.at(index); }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Affine Frame() const { return _worldSpace ? Affine{} : GetObject().WorldMatrix(); }

    std::vector<Vec2> _points;
    bool _worldSpace = false;
    StrokeStyle _style;
    std::vector<Vec2> _placed;
};

}  // namespace tumbleyard
