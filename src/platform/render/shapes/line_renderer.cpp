/*
 * Maps the points through one frame, the object's matrix or the identity, for both the bounds and
 * the stroke, and widens the bounds by half the greatest width.
 */
#include "platform/render/shapes/line_renderer.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("points", _points);
    fields.Optional("worldSpace", _worldSpace);
    _style.Describe(fields);
}

Rect LineRenderer::Bounds() const {
    return Grown(BoundsOf(Frame(), BoundsOf(_points)), _style.MaxWidth() / 2);
}

void LineRenderer::Draw(DrawList& list) {
    MapPoints(Frame(), _points, _placed);
    AddStroke(list, _placed, _style);
}

}  // namespace tumbleyard
