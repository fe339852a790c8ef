#pragma once

#include <optional>
#include <utility>

#include "platform/scene/component.h"
#include "platform/ui/anchors.h"

namespace tumbleyard {

class LayoutGroup;

// The rectangle of a UI object, pinned to that of its parent. A UI object without one has its parent's rectangle.
//
// The object's own position is the rectangle's pivot, so whatever moves, turns or scales objects works on UI too.
//
//     UiRect: {anchor: top-left, at: [20, -20], size: [96, 96]}    # its top left corner is 20 in from the parent's
//     UiRect: {anchor: fill-bottom, size: [0, 120], margin: [16, 0]}
//
// Fields: anchor (see Anchors, center), at (from the anchor to the pinned point), size (added to the span of the
// anchors), margin (see Insets; taken off the span), pivot (what it turns and scales about, [0.5, 0.5]), fit (width,
// height or both: take that size from the layout group, else the text or image, on this object), ignoreLayout.
class UiRect : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    void Describe(Fields& fields) override;
    void OnEnable() override;

    // In the object's own frame. Inside a layout group it is brought up to date by `Ui::UpdateLayout`.
    const Rect& Area() const { return _area; }
    Vec2 Size() const { return _area.Size(); }
    // Like the field: along a stretched axis it is added to the span of the anchors.
    void SetSize(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);

    // The rest is for the toolkit itself.

    // The rectangle that the object has, its own or an ancestor's. Empty outside the UI.
    static Rect AreaOf(const Object* object);
    // Gives the object a rectangle that fills its parent, unless it has one.
    static UiRect& Ensure(Object& object);

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignores);
    bool Stretches(int axis) const { return _anchors.min[axis] != _anchors.max[axis]; }
    // The size it takes in a parent of that size.
    Vec2 WantedSize(Vec2 room);
    // Places the rectangle on a part of its parent's, whatever the anchors say, and all below it.
    void Occupy(const Rect& slot);
    // Makes this the top of a screen canvas, which has that size and is placed by the canvas.
    void SetRootSize(Vec2 size);
    // Places the rectangle by its anchors, and all below it.
    void Arrange();
    void OnContentChanged();
    // Asks for a new layout of the whole canvas before it is next drawn.
    void MarkStale() { _stale = true; }
    bool TakeStale() { return std::exchange(_stale, false); }

private:
    bool WakesEarly() const override { return true; }

    static void ArrangeChildren(const Object& object, const Rect& area);
    bool IsInLayout() const;
    void Rearrange();
    void PlaceIn(const Rect& parentArea);
    void Resize(Vec2 size) { _area = {-_pivot * size, (1.f - _pivot) * size}; }
    Vec2 ContentSize(float width) const;

    Anchors _anchors;
    Vec2 _at;
    Vec2 _size;
    Insets _margin;
    Vec2 _pivot{0.5f, 0.5f};
    Fit _fit = Fit::None;
    bool _ignoreLayout = false;

    Rect _area;
    // Where the layout last put the object. Whatever has moved it from there since is kept when the layout changes.
    Vec2 _rest;
    // The object under which that was; 0 when it was not under a rectangle.
    int _parentId = 0;
    std::optional<Vec2> _rootSize;
    bool _stale = false;
};

}  // namespace tumbleyard
