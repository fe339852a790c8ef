/*
 * Measures and places the children of a layout in two steps. PlanFor collects those that take part
 * and lets Plan give each a slot, measured from the block's top left corner. Arrange then aligns
 * the block within the padding and moves the slots there, while PreferredSize needs only the
 * block's size. Both rebuild the same item list, so slots hold only until the next plan.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

namespace {

// `offset` runs right and down.
Rect SlotAt(Vec2 offset, Vec2 size) {
    // The y axis points up, so a downward offset turns negative: offset (10, 5) with size (30, 20)
    // spans (10, -25) to (40, -5).
    return {{offset.x, -offset.y - size.y}, {offset.x + size.x, -offset.y}};
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
}

Vec2 LayoutGroup::PreferredSize(float width) {
    // A width of 0 turns negative once the padding is taken off, and PlanFor raises it back to 0,
    // which sets no limit.
    return PlanFor({width - _padding.Total().x, 0}) + _padding.Total();
}

void LayoutGroup::Arrange(const Rect& area) {
    const Rect inside = _padding.Inside(area);
    const Vec2 block = PlanFor(inside.Size());
    const Vec2 topLeft = inside.min + (inside.Size() - block) * Alignment() + Vec2(0, block.y);
    for (const Item& item : _items) item.rect->Occupy({topLeft + item.slot.min, topLeft + item.slot.max});
}

void LayoutGroup::MarkStale() {
    if (UiRect* rect = GetObject().FindInParents<UiRect>()) rect->MarkStale();
}

Vec2 LayoutGroup::PlanFor(Vec2 room) {
    _items.clear();
    for (const Object* child : GetObject().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
        if (rect && !rect->IgnoresLayout()) _items.push_back({rect, {}});
    }
    // Plan is never given an empty list, which LineLayout relies on when it counts the gaps as
    // size minus one.
    return _items.empty() ? Vec2() : Plan(_items, glm::max(room, 0.f));
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", _spacing);
}

Vec2 LineLayout::Plan(std::vector<Item>& items, Vec2 room) const {
    const int across = 1 - _axis;
    float taken = _spacing * static_cast<float>(items.size() - 1);
    float stretching = 0;
    for (Item& item : items) {
        if (item.rect->Stretches(_axis)) {
            ++stretching;
        } else {
            item.slot = {{}, item.rect->WantedSize(room)};
            taken += item.slot.max[_axis];
        }
    }

    Vec2 share = room;
    // With room for 300, spacing 10, one fixed item of 80 and two that stretch, 100 is taken and
    // each stretching item gets 100. The lower bound of 1 avoids dividing by zero when none
    // stretches.
    share[_axis] = std::max(room[_axis] - taken, 0.f) / std::max(stretching, 1.f);
    Vec2 block;
    for (Item& item : items) {
        if (item.rect->Stretches(_axis)) item.slot = {{}, item.rect->WantedSize(share)};
        block[across] = std::max(block[across], item.slot.max[across]);
    }

    const Vec2 fromTopLeft{Alignment().x, 1 - Alignment().y};
    for (Item& item : items) {
        const Vec2 size = item.slot.max;
        Vec2 offset = (block - size) * fromTopLeft;
        // Along the line, the block's size so far serves as the cursor for the next item.
        offset[_axis] = block[_axis];
        item.slot = SlotAt(offset, size);
        block[_axis] += size[_axis] + _spacing;
    }
    // Takes back the spacing added after the last item.
    block[_axis] -= _spacing;
    return block;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cell", _cell);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns);
    fields.Optional("rows", _rows);
    fields.Check("cell", _cell.x > 0 && _cell.y > 0 && _cell.x + _spacing.x > 0, "must be larger than nothing");
    fields.Check("rows", _rows <= 0 || _columns <= 0, "cannot be given together with columns");
}

Vec2 GridLayout::Plan(std::vector<Item>& items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsFor(count, room.x);
    const Vec2 pitch = _cell + _spacing;
    Vec2 block;
    for (int i = 0; i < count; ++i) {
        // With 2 rows, item 3 lands in column 1, row 1; with 3 columns, item 4 does.
        const Vec2 place = _rows > 0 ? Vec2(i / _rows, i % _rows) : Vec2(i % columns, i / columns);
        items[i].slot = SlotAt(place * pitch, _cell);
        block = glm::max(block, place * pitch + _cell);
    }
    return block;
}

int GridLayout::ColumnsFor(int count, float width) const {
    constexpr float kRoundingSlack = 0.01f;
    if (_columns > 0) return _columns;
    if (width <= 0) return count;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110, or 3 columns. The slack keeps rounding from
    // losing an exact fit.
    return std::max(1, static_cast<int>((width + _spacing.x + kRoundingSlack) / (_cell.x + _spacing.x)));
}

}  // namespace tumbleyard
