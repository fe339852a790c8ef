#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/anchors.h"

namespace tumbleyard {

class UiRect;

// Places the active children that have a UiRect, in their order. `UiRect: {fit: ...}` on its object wraps them.
//
// Fields: padding (see Insets), align (a point anchor such as top-left: where they go when there is room, center).
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { MarkStale(); }
    void OnDisable() override { MarkStale(); }

    // What the children and the padding take up at that width; 0 sets no limit.
    Vec2 PreferredSize(float width);
    void Arrange(const Rect& area);

protected:
    struct Item {
        UiRect* rect;
        // Measured from the top left corner of the block of all items.
        Rect slot;
    };

    // Fills in the slots and returns the size of the block.
    virtual Vec2 Plan(std::vector<Item>& items, Vec2 room) const = 0;
    Vec2 Alignment() const { return _align.pin; }

private:
    void MarkStale();
    Vec2 PlanFor(Vec2 room);

    Insets _padding;
    Anchors _align;
    std::vector<Item> _items;
};

// Children in one line, each at its own size. Those anchored to stretch along the line share the room that is left.
//
// Fields: spacing.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Plan(std::vector<Item>& items, Vec2 room) const override;

    int _axis;
    float _spacing = 0;
};

// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// Children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Children in cells of one size, row by row from the top left.
//
// Fields: cell (size), spacing, columns (0: as many as fit), rows (above 0: that many rows, filled column by column).
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Plan(std::vector<Item>& items, Vec2 room) const override;
    int ColumnsFor(int count, float width) const;

    Vec2 _cell{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

}  // namespace tumbleyard
