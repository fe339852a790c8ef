#pragma once

#include <string>
#include <string_view>

#include "platform/render/drawable.h"
#include "platform/render/text/text_layout.h"

namespace tumbleyard {

// A text that stands in the world, such as a sign or a damage number. It reads the right way round under a mirror too.
//
// Fields: text, size (0.5 units), minSize, align, verticalAlign, box (width and height around the object; no limit by
// default), color, outline, outlineColor (see TextStyle and TextPaint), and those of Drawable.
class WorldText : public Drawable {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    Color GetColor() const { return _paint.color; }
    void SetColor(Color color) { _paint.color = color; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    const TextLayout& Layout() const;
    Affine Placement() const;

    std::string _text;
    TextStyle _style{.size = 0.5f};
    TextPaint _paint;
    Vec2 _box;
    mutable TextLayout _layout;
    mutable bool _stale = true;
};

}  // namespace tumbleyard
