/*
 * Keeps a flat list of a canvas's active objects, and draws, hit tests and measures from it.
 * `Refresh` works in three passes: `Follow` brings the list in line with the objects, a layout
 * runs if one is due, and `Inherit` works out cut, tint, effect and touch for each entry. Parents
 * stand before their children, so one forward pass is enough to inherit, painting goes forward and
 * hit testing goes backward.
 */
#include "platform/ui/ui_tree.h"

#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_clip.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

namespace {

bool IsOn(const Component* component) {
    return component && component->IsEnabled();
}

bool IsTouchable(const UiTree::Entry& entry) {
    return entry.takesTouches && ((IsOn(entry.graphic) && entry.graphic->BlocksRaycasts()) ||
                                  (IsOn(entry.clip) && entry.clip->CatchesTouches()));
}

// Moves the origin so that the centre stays put: centre 100 at scale 0.9 gives an origin of 10,
// and 0.9 * 100 + 10 is 100 again.
Affine ScaleAbout(Vec2 centre, float scale) {
    return {{scale, 0}, {0, scale}, centre * (1 - scale)};
}

}  // namespace

void UiTree::Refresh(Object& root) {
    _followed = 0;
    Follow(root, -1);
    // New objects lengthen the list inside `Follow`, so a difference here means that entries are
    // left over at the end, from objects that are gone or inactive.
    if (_followed != _entries.size()) {
        _entries.resize(_followed);
        _needsLayout = true;
    }
    // Runs after the whole walk, which gathers the stale marks, and before `Inherit`, which reads
    // the areas and positions that it sets. `Follow` has added the root, so entry 0 exists.
    if (std::exchange(_needsLayout, false) && _entries[0].rect) _entries[0].rect->Arrange();
    for (Entry& entry : _entries) Inherit(entry);
}

void UiTree::Follow(Object& object, int parent) {
    const size_t index = _followed++;
    if (index == _entries.size()) _entries.emplace_back();
    Entry& entry = _entries[index];
    // An entry is reused while object, parent index and components version all match; otherwise
    // the component pointers are looked up anew.
    if (entry.objectId != object.Id() || entry.parent != parent ||
        entry.componentsVersion != object.ComponentsVersion()) {
        entry = {object.Id(),
                 parent,
                 object.ComponentsVersion(),
                 &object,
                 object.Find<UiRect>(),
                 object.Find<Graphic>(),
                 object.Find<CanvasGroup>(),
                 object.Find<Control>(),
                 object.Find<UiClip>(),
                 object.Find<Canvas>()};
        _needsLayout = true;
    }
    // Asked even when a layout is already due, because asking also clears the mark; a mark left
    // standing would cause another layout at the next refresh.
    if (entry.rect && entry.rect->TakeStale()) _needsLayout = true;
    // The recursion can grow `_entries` and move it in memory, so `entry` must not be used from
    // here on; the children get the index instead.
    for (Object* child : object.Children())
        if (child->IsActive()) Follow(*child, static_cast<int>(index));
}

void UiTree::Inherit(Entry& entry) const {
    static const Entry kOutside;
    const Entry& parent = entry.parent < 0 ? kOutside : _entries[entry.parent];

    entry.layer = entry.canvas ? entry.canvas : parent.layer;
    entry.area = entry.rect ? entry.rect->Area() : parent.area;
    entry.shownArea = entry.graphic ? entry.graphic->ShownArea(entry.area) : entry.area;
    entry.placement = entry.object->WorldMatrix();

    // A nested canvas floats above its surroundings: it fades with them, but is neither cut nor pressed with them.
    entry.cut = entry.canvas ? std::nullopt : parent.cutBelow;
    entry.effect = entry.canvas ? Affine() : parent.effect;
    entry.tint = entry.canvas ? Color().WithAlpha(parent.tint.a) : parent.tint;
    entry.takesTouches = parent.takesTouches;

    // A clip cuts its children but not its own graphic, hence two values. Nested clips can only
    // narrow the cut.
    entry.cutBelow = entry.cut;
    if (IsOn(entry.clip)) {
        const Rect bounds = BoundsOf(entry.placement, entry.area);
        entry.cutBelow = entry.cut ? Intersection(*entry.cut, bounds) : bounds;
    }
    if (IsOn(entry.group)) {
        entry.tint.a *= entry.group->Alpha();
        // A group can take touches away from all below it, but a group further down cannot give
        // them back.
        entry.takesTouches &= entry.group->BlocksRaycasts();
    }
    if (IsOn(entry.control)) {
        const Control::Look look = entry.control->LookFor(entry.area.Size());
        entry.tint = entry.tint * Color{look.brightness, look.brightness, look.brightness};
        // The effect is in world space, so the centre goes through the placement first. An effect
        // from above is applied on top of this one.
        entry.effect = entry.effect * ScaleAbout(entry.placement.Point(entry.area.Centre()), look.scale);
    }
    entry.shown = entry.tint.a > 0 && entry.placement.Determinant() != 0 &&
                  (!entry.cut || HasArea(Intersection(*entry.cut, BoundsOf(entry.placement, entry.shownArea))));
    entry.painted = entry.shown && IsOn(entry.graphic) && entry.graphic->Alpha() > 0;
}

void UiTree::Draw(DrawList& list, const Canvas* layer) const {
    for (const Entry& entry : _entries) {
        if (entry.layer != layer || !entry.painted) continue;
        // The cut is held in world space and has to go through the list's view before it can serve
        // as a clip.
        list.SetClip(entry.cut ? std::optional(BoundsOf(list.View(), *entry.cut)) : std::nullopt);
        entry.graphic->Draw(list, entry.effect * entry.placement, entry.shownArea,
                            entry.tint * entry.graphic->GetColor());
    }
    list.SetClip(std::nullopt);
}

Object* UiTree::HitTest(Vec2 point, const Canvas* layer, const SeeThrough& seeThrough) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        // An object scaled to nothing has no inverse matrix to bring the point into its frame.
        // Neither `shown` nor `painted` is asked, so a faded object can still be hit.
        if (entry->layer != layer || !IsTouchable(*entry) || entry->placement.Determinant() == 0) continue;
        if (entry->cut && !entry->cut->Contains(point)) continue;
        if (seeThrough && seeThrough(*entry->object)) continue;
        // Tests against the placement without the effect, so a button that shrinks when pressed
        // does not slip out from under the finger.
        if (entry->shownArea.Contains(entry->placement.Inverse().Point(point))) return entry->object;
    }
    return nullptr;
}

bool UiTree::HasTouchableWithin(const Object& object, const Canvas* layer) const {
    for (const Entry& entry : _entries)
        if (entry.layer == layer && IsTouchable(entry) && entry.object->IsWithin(object)) return true;
    return false;
}

Rect UiTree::Bounds() const {
    if (_entries.empty()) return {};
    // The root's position is included even when nothing is painted there.
    Rect all = Rect::Around(_entries[0].placement.origin, {});
    for (const Entry& entry : _entries) {
        if (!entry.painted) continue;
        const Rect bounds = BoundsOf(entry.placement, entry.shownArea);
        all = Including(Including(all, bounds.min), bounds.max);
    }
    return all;
}

const UiTree::Entry* UiTree::Find(const Object& object) const {
    // Compares ids and follows no stored pointer, which is why this works without a fresh
    // `Refresh`.
    for (const Entry& entry : _entries)
        if (entry.objectId == object.Id()) return &entry;
    return nullptr;
}

}  // namespace tumbleyard
