/*
 * Ties a text layout to an object in the world. The layout is built lazily, when Bounds or Draw
 * first needs it after the text has changed, while colour and placement are read afresh each time.
 */
#include "platform/render/text/world_text.h"

#include "platform/content/fields.h"
#include "platform/render/text/font.h"

namespace tumbleyard {

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _style.size);
    fields.Check("size", _style.size > 0, "must be above 0");
    fields.Optional("minSize", _style.minSize);
    fields.Optional("align", _style.align);
    fields.Optional("verticalAlign", _style.verticalAlign);
    fields.Optional("box", _box);
    fields.Optional("color", _paint.color);
    fields.Optional("outline", _paint.outline);
    fields.Optional("outlineColor", _paint.outlineColor);
}

void WorldText::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _stale = true;
}

const TextLayout& WorldText::Layout() const {
    if (_stale) _layout.Build(Use<Font>(), _text, _style, Rect::Around({}, _box));
    _stale = false;
    return _layout;
}

Affine WorldText::Placement() const {
    Affine placement = GetObject().WorldMatrix();
    // A negative determinant means the object is mirrored. Turning the x axis round undoes that: a
    // scale of (-2, 1) becomes (2, 1).
    if (placement.Determinant() < 0) placement.x = -placement.x;
    return placement;
}

Rect WorldText::Bounds() const {
    // Uses the size before shrinking, which is never below the size drawn, so the margin covers
    // the outline.
    return BoundsOf(Placement(), Grown(Layout().Bounds(), _paint.outline * _style.size));
}

void WorldText::Draw(DrawList& list) {
    Layout().Draw(list, Placement(), _paint);
}

}  // namespace tumbleyard
