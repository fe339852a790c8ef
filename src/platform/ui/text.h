#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace tumbleyard {

// A label in the object's rectangle. See TextLayout for colour tags and inline sprites.
//
// Fields: those of Graphic, text, size (32), minSize (above 0: shrink to fit, down to this), align (left, center,
// right), verticalAlign (top, middle, bottom), wrap (true), lineSpacing (1), outline (a fraction of the size; 0.08 is
// firm), outlineColor.
class Text : public Graphic {
public:
    Text() { SetBlocksRaycasts(false); }
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    // Costs nothing when the text is the same.
    void SetText(std::string_view text);

    Vec2 PreferredSize(float width) override;
    void Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) override;

private:
    struct Measure {
        float width;
        Vec2 size;
    };

    std::string _text;
    TextStyle _style;
    TextPaint _paint;

    TextLayout _layout;
    std::optional<Rect> _laidOutIn;
    std::optional<Measure> _unlimited;
    std::optional<Measure> _wrapped;
};

}  // namespace tumbleyard
