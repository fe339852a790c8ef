/*
 * Lays out and draws a string, with one layout shared between measuring and drawing. PreferredSize
 * keeps two answers, one without a width limit and one for the last width asked for. Draw builds
 * the layout again only when _laidOutIn, the area it was last built for, is empty or differs from
 * the area at hand.
 */
#include "platform/ui/text.h"

#include "platform/content/fields.h"
#include "platform/render/text/font.h"

namespace tumbleyard {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _style.size);
    fields.Optional("minSize", _style.minSize);
    fields.Optional("align", _style.align);
    fields.Optional("verticalAlign", _style.verticalAlign);
    fields.Optional("wrap", _style.wrap);
    fields.Optional("lineSpacing", _style.lineSpacing);
    fields.Optional("outline", _paint.outline);
    fields.Optional("outlineColor", _paint.outlineColor);
    fields.Check("size", _style.size > 0, "must be above 0");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _laidOutIn.reset();
    _unlimited.reset();
    _wrapped.reset();
    OnPreferredSizeChanged();
}

Vec2 Text::PreferredSize(float width) {
    std::optional<Measure>& measure = width > 0 ? _wrapped : _unlimited;
    if (!measure || measure->width != width) {
        _layout.Build(Use<Font>(), _text, _style, {{}, {width, 0}});
        // Measuring has overwritten the shared layout, so Draw must build it again even for an
        // unchanged area.
        _laidOutIn.reset();
        // Rounded up, so that a box of just this size never breaks the last word off.
        measure = {width, glm::ceil(_layout.Size() + 0.01f)};
    }
    return measure->size;
}

void Text::Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) {
    if (_laidOutIn != area) {
        _layout.Build(Use<Font>(), _text, _style, area);
        _laidOutIn = area;
    }
    // The colour is no part of the layout, so a fade does not lay the text out again.
    _paint.color = color;
    _layout.Draw(list, placement, _paint);
}

}  // namespace tumbleyard
