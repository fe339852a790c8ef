#pragma once

#include <optional>

#include "platform/ui/pointer_listeners.h"
#include "platform/ui/ui_clip.h"

namespace tumbleyard {

class UiRect;

// A window onto a larger rectangle that is moved by dragging, flinging and the wheel.
//
//     components: {UiRect: {size: [600, 160]}, ScrollView: {content: Row}}
//     children: [{name: Row, components: {UiRect: {anchor: fill-left, fit: width}, RowLayout: {spacing: 8}}}]
//
// It scrolls whichever way the content is larger than the window; where the content fits, it rests as it is anchored.
//
// Fields: content (the path of a child's UiRect).
class ScrollView : public UiClip, public DragListener, public WheelListener {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool CatchesTouches() const override { return true; }
    bool Listens() const override;
    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    // The anchored positions that the content may rest at.
    Rect Limits() const;
    void Coast(float seconds);

    Ref<UiRect> _content;
    Ref<UiRect> _window;
    Vec2 _home;
    std::optional<int> _finger;
    // From the finger to the content, and where the content was a frame ago.
    Vec2 _grip;
    Vec2 _lastPosition;
    Vec2 _velocity;
    Vec2 _wheelToGo;
};

}  // namespace tumbleyard
