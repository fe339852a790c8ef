/*
 * Moves a content rectangle behind a window by setting its anchored position, within a range that
 * Limits works out afresh at each use. While a finger drags, OnDrag places the content and
 * LateUpdate only measures its speed. Once the finger is gone, Coast carries that speed on, adds
 * what is left of the wheel's travel and draws the content back from past its end. One finger owns
 * the drag at a time; the moves of others are ignored until it ends.
 */
#include "platform/ui/scroll_view.h"

#include "platform/content/fields.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

namespace {

constexpr float kWheelStep = 110;
// How far the content can be pulled past its end.
constexpr float kMaxStretch = 90;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;

// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kBrakingPastEnd = 35;
constexpr float kSpringBack = 14;
constexpr float kWheelGlide = 18;
constexpr float kVelocityTracking = 20;

// The share of a remaining distance to cover in a frame, such that the frame rate does not matter:
// at rate 14, one frame of 0.05 s covers about 0.5, and two of 0.025 s cover 0.295 each, which
// leaves 0.705 * 0.705, again about half.
float ShareCovered(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

Vec2 Within(const Rect& limits, Vec2 position) {
    return glm::clamp(position, limits.min, limits.max);
}

// 1 for each axis along which there is anything to scroll.
Vec2 FreeAxes(const Rect& limits) {
    return Vec2(limits.Size().x > 0, limits.Size().y > 0);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.CheckLoaded(
        "content", [this] { return _content->GetObject().Parent() == &GetObject(); }, "must be a child of the view");
}

void ScrollView::Awake() {
    _window = UiRect::Ensure(GetObject());
    _home = _content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    _finger.reset();
    _velocity = _wheelToGo = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time().RealDelta();
    // A frame of no length is skipped, as the speed is found by dividing by it.
    if (!_content || seconds <= 0) return;
    if (_finger) {
        const Vec2 moved = _content->AnchoredPosition() - _lastPosition;
        _velocity = Lerp(_velocity, moved / seconds, ShareCovered(kVelocityTracking, seconds));
    } else {
        Coast(seconds);
    }
    _lastPosition = _content->AnchoredPosition();
}

bool ScrollView::Listens() const {
    return _content && FreeAxes(Limits()) != Vec2();
}

void ScrollView::OnGrab(const PointerEvent&) {
    // A touch stops gliding content at once, whether or not a drag follows. A second finger leaves
    // the running drag alone.
    if (!_finger) _velocity = _wheelToGo = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    // Measured from where the finger was before this event, so that the OnDrag that follows with
    // the same event already moves the content by its delta.
    _grip = _content->AnchoredPosition() - Use<Ui>().ToLocal(GetObject(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const Rect limits = Limits();
    const Vec2 wanted = _grip + Use<Ui>().ToLocal(GetObject(), event.position);
    const Vec2 allowed = Within(limits, wanted);
    const Vec2 past = (wanted - allowed) * FreeAxes(limits);
    // The further the pull, the less it gives: 90 units past the end show as 90 * 90 / (90 + 180)
    // = 30, and no pull shows as much as 90.
    _content->SetAnchoredPosition(allowed + past * kMaxStretch / (glm::abs(past) + 2 * kMaxStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    if (event.cancelled) _velocity = {};
}

void ScrollView::OnWheel(float notches) {
    _velocity = {};
    // The vertical axis takes the wheel when both are free. Notches add up while the content still
    // glides.
    _wheelToGo += (FreeAxes(Limits()).y > 0 ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelStep;
}

Rect ScrollView::Limits() const {
    constexpr float kSlack = 0.5f;
    const Vec2 origin = _content->GetObject().LocalPosition() - _content->AnchoredPosition();
    // With a window from 0 to 600, content from 0 to 1000 and an origin of 0, the range is -400 to
    // 0. Content 500 wide would give 100 to 0, which is upside down, so that axis is pinned to its
    // home position.
    Rect limits{_window->Area().max - _content->Area().max - origin,
                _window->Area().min - _content->Area().min - origin};
    for (int axis : {0, 1})
        if (limits.Size()[axis] < kSlack) limits.min[axis] = limits.max[axis] = _home[axis];
    return limits;
}

void ScrollView::Coast(float seconds) {
    const Rect limits = Limits();
    const Vec2 start = _content->AnchoredPosition();
    Vec2 position = start + _velocity * seconds;

    if (_wheelToGo != Vec2()) {
        const Vec2 step = _wheelToGo * (Length(_wheelToGo) < kRestDistance ? 1 : ShareCovered(kWheelGlide, seconds));
        // The difference of two clamped positions, so travel beyond the end is dropped instead of
        // having to be scrolled back first.
        _wheelToGo = Within(limits, position + _wheelToGo) - Within(limits, position + step);
        position = Within(limits, position + step);
    }

    const Vec2 past = position - Within(limits, position);
    for (int axis : {0, 1}) {
        _velocity[axis] *= 1 - ShareCovered(past[axis] == 0 ? kFriction : kBrakingPastEnd, seconds);
        if (std::abs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0;
    }
    // The last bit is covered in one step, since an exponential approach never quite arrives.
    position -= past * (Length(past) < kRestDistance ? 1 : ShareCovered(kSpringBack, seconds));
    if (position != start) _content->SetAnchoredPosition(position);
}

}  // namespace tumbleyard
