/*
 * Turns the frame's touches, keys and pointer position into presses, drags, hovers and wheel turns
 * on UI objects. Each finger and each key binding has a Press of its own that carries its state
 * from frame to frame. Keys go through stages: find which bindings can be reached, leave each
 * group to its first, then press. Listeners run in the midst of this and may hide, destroy or
 * enable controls, so the order of the steps matters.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/render/outlines.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/ui.h"

namespace tumbleyard {

namespace {

// In canvas units.
constexpr float kDragThreshold = 10;

}  // namespace

void PointerRouter::Route() {
    Input& input = _world.Get<Input>();
    // Presses on hidden objects are let go before the touches are routed, so that a finger still
    // down can be taken up again below.
    for (Press& press : _fingers) press.CancelIfHidden(_ui);
    for (const Touch& touch : input.AllTouches()) RouteTouch(input, touch);
    RouteKeys(input);
    RouteHover(input);
}

void PointerRouter::Add(KeyBinding& binding) {
    for (const auto& keys : _boundKeys)
        if (keys->binding == &binding) return;
    _boundKeys.push_back(std::make_unique<BoundKeys>(BoundKeys{&binding}));
}

void PointerRouter::RouteTouch(Input& input, const Touch& touch) {
    Press& press = _fingers[touch.finger];
    const PointerEvent event{touch.finger, touch.position, touch.delta, {}, touch.cancelled};
    if (touch.phase == TouchPhase::Began) {
        Object* hit = _ui.Raycast(touch.position);
        // Only a touch that lands on something is taken from the input.
        if (hit) input.TakeFinger(touch.finger);
        return press.Begin(hit, event, PlaceOf(hit));
    }
    // A finger that is just lifting must not take up a control, so this comes before
    // TakeUpIfShown.
    if (touch.phase == TouchPhase::Ended && !press.IsHeld()) return press.Forget();
    press.TakeUpIfShown(_ui, event);
    if (!press.IsHeld()) return;
    // The threshold is scaled from canvas units to pixels: at a scale of 2 the finger has to
    // travel 20 pixels.
    if (touch.delta != Vec2()) press.Move(event, kDragThreshold * Canvas::ScaleFor(_world.Get<Screen>().Size()));
    if (touch.phase == TouchPhase::Ended) press.End(event, _ui.Raycast(touch.position));
}

void PointerRouter::RouteHover(const Input& input) {
    const PointerEvent event{.position = input.PointerPosition()};
    // Kept as a Ref, because the exit listeners run before it is used again and may destroy the
    // object.
    const Ref<Object> hit = _ui.Raycast(event.position);
    // Compares the objects that listen, not those that were hit, so moving between two children of
    // one hover target sends no exit and enter.
    if (ListenerSet<HoverListener>::TargetOf(hit) != _hovered.Target()) {
        _hovered.Tell(&HoverListener::OnPointerExit, event);
        _hovered.Gather(hit);
        _hovered.Tell(&HoverListener::OnPointerEnter, event);
    }
    if (input.Wheel() != 0) {
        _wheeled.Gather(hit);
        _wheeled.Tell(&WheelListener::OnWheel, input.Wheel());
    }
}

void PointerRouter::RouteKeys(Input& input) {
    // Decided for all before any is pressed, so that a key does not also press what its own click uncovers.
    for (const auto& keys : _boundKeys) {
        const KeyBinding* binding = keys->binding;
        const bool held = binding && binding->IsActiveAndEnabled() && binding->IsHeld(input);
        keys->point = held ? ReachablePoint(*binding) : std::nullopt;
    }
    LeaveEachGroupToItsFirst(input);
    // Goes by index because a click may enable a binding, and Add then grows the list. The entries
    // are allocated one by one, so the reference in use stays valid, and a new entry has no point
    // yet and is not pressed in this pass.
    for (size_t i = 0; i < _boundKeys.size(); ++i) RouteBinding(*_boundKeys[i], input);
    // Only now, so that one key still presses each of its buttons that it reaches.
    for (const Key key : _struckKeys) input.TakeKey(key);
    _struckKeys.clear();
    // An entry whose press is still held stays even without an active binding, so that the press
    // can be finished in a later pass. A dropped binding comes back through Add when it is enabled
    // again.
    std::erase_if(_boundKeys, [](const auto& keys) {
        return !keys->press.IsHeld() && !(keys->binding && keys->binding->IsActiveAndEnabled());
    });
}

void PointerRouter::RouteBinding(BoundKeys& keys, const Input& input) {
    const KeyBinding* binding = keys.binding;
    Press& press = keys.press;
    // An earlier binding of the same key may have hidden this one.
    if (!binding || !binding->IsActiveAndEnabled() || !keys.point) {
        // An ordinary release comes this way too, since a binding that is not held gets no point.
        // It ends normally, whereas a key still down on a control out of reach is cancelled.
        if (press.IsHeld() && binding && !binding->IsHeld(input)) press.End(press.LastEvent(), nullptr);
        return press.Cancel();
    }

    const PointerEvent event{PointerEvent::kKeys, *keys.point, {}, binding->Direction(input)};
    if (press.IsHeld()) {
        // Held keys send a move only when their direction changes, and with no threshold to cross.
        if (event.keyDirection != press.LastEvent().keyDirection) press.Move(event, 0);
    } else if (binding->WasStruck(input)) {
        // Noted before the click, which may destroy the binding.
        _struckKeys.insert(_struckKeys.end(), binding->Keys().begin(), binding->Keys().end());
        press.Begin(&binding->GetObject(), event);
        press.Click();
    } else if (event.keyDirection != Vec2()) {
        // A stick takes up keys that were down before it came into reach; a button does not.
        press.Begin(&binding->GetObject(), event);
    }
}

std::optional<Rect> PointerRouter::PlaceOf(Object* hit) const {
    const Object* control = ListenerSet<PressListener>::TargetOf(hit);
    if (!control) return std::nullopt;
    const std::optional<Rect> touched = _ui.ScreenRect(*hit);
    const std::optional<Rect> whole = _ui.ScreenRect(*control);
    if (!touched || !whole) return touched ? touched : whole;
    // Joins the control's rectangle with that of the part touched, which may stick out: a control
    // from 0 to 100 with a touched child reaching 120 gives 0 to 120.
    return Including(Including(*whole, touched->min), touched->max);
}

std::optional<Vec2> PointerRouter::ReachablePoint(const KeyBinding& binding) {
    const Object& object = binding.GetObject();
    const std::optional<Rect> rect = _ui.ScreenRect(object);
    if (!rect || !Rect{{}, _world.Get<Screen>().Size()}.Contains(rect->Centre())) return std::nullopt;
    // The binding's own object and its children are never looked past, so a hit on a child counts
    // as reaching the control.
    const SeeThrough past = [&](const Object& other) { return !other.IsWithin(object) && SeesPast(other, binding); };
    const Object* hit = _ui.Raycast(rect->Centre(), past);
    return hit && hit->IsWithin(object) ? std::optional(rect->Centre()) : std::nullopt;
}

bool PointerRouter::SeesPast(const Object& object, const KeyBinding& binding) const {
    bool ofTheGroup = false;
    bool sharesAKey = false;
    bool boundToOtherKeys = false;
    for (const auto& keys : _boundKeys) {
        const KeyBinding* other = keys->binding;
        if (!other || other == &binding || !other->IsActiveAndEnabled() || !object.IsWithin(other->GetObject()))
            continue;
        ofTheGroup = ofTheGroup || (!binding.Group().empty() && other->Group() == binding.Group());
        (other->SharesAnyKey(binding) ? sharesAKey : boundToOtherKeys) = true;
    }
    // A panel within no other active binding leaves all three flags false and so covers the
    // control. Belonging to the same group outweighs a shared key.
    return ofTheGroup || (boundToOtherKeys && !sharesAKey);
}

void PointerRouter::LeaveEachGroupToItsFirst(const Input& input) {
    struct Contender {
        BoundKeys* keys;
        float rank;
    };
    std::vector<Contender> contenders;
    for (const auto& keys : _boundKeys)
        if (keys->point && !keys->binding->Group().empty()) contenders.push_back({keys.get(), keys->binding->Rank()});
    // Two bindings on one object with equal rank do not precede each other, so neither beats the
    // other.
    const auto precedes = [](const Contender& a, const Contender& b) {
        return a.rank > b.rank ||
               (a.rank == b.rank && a.keys->binding->GetObject().Id() < b.keys->binding->GetObject().Id());
    };
    std::vector<BoundKeys*> outranked;
    for (const Contender& contender : contenders) {
        const KeyBinding& binding = *contender.keys->binding;
        // A rival counts even if it is beaten itself. If A beats B and B beats C, C is out
        // although it may share no held key with A.
        const bool beaten = std::any_of(contenders.begin(), contenders.end(), [&](const Contender& rival) {
            const KeyBinding& other = *rival.keys->binding;
            return &other != &binding && other.Group() == binding.Group() && other.SharesHeldKey(binding, input) &&
                   precedes(rival, contender);
        });
        if (beaten) outranked.push_back(contender.keys);
    }
    for (BoundKeys* keys : outranked) keys->point.reset();
}

}  // namespace tumbleyard
