#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tumbleyard {

class Canvas;
class CanvasGroup;
class Control;
class DrawList;
class Graphic;
class Object;
class UiClip;
class UiRect;

// Says of an object whether a hit test should look past it.
using SeeThrough = std::function<bool(const Object&)>;

// The active objects below an outermost canvas as a flat list in painting order, each with what it inherits.
//
// It points at components, so everything but `Find` must follow a `Refresh` with no game code in between.
class UiTree {
public:
    struct Entry {
        int objectId = 0;
        int parent = -1;
        uint32_t componentsVersion = 0;
        Object* object = nullptr;
        UiRect* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Control* control = nullptr;
        UiClip* clip = nullptr;
        Canvas* canvas = nullptr;

        // The nearest screen canvas; none in a world canvas.
        const Canvas* layer = nullptr;
        // The rectangle that the children get, and the one that the graphic covers.
        Rect area;
        Rect shownArea;
        Affine placement;
        // What controls do to the look of a press. It moves pictures, but not what is touched.
        Affine effect;
        Color tint;
        // In the world, for the entry itself and for its children.
        std::optional<Rect> cut;
        std::optional<Rect> cutBelow;
        bool takesTouches = true;
        bool shown = false;
        bool painted = false;
    };

    // Follows the objects, and lays them out again when anything has changed that calls for it.
    void Refresh(Object& root);

    void Draw(DrawList& list, const Canvas* layer) const;
    // The frontmost object that takes touches at a point of the world, past those that `seeThrough` names.
    Object* HitTest(Vec2 point, const Canvas* layer, const SeeThrough& seeThrough = {}) const;
    bool HasTouchableWithin(const Object& object, const Canvas* layer) const;
    // In the world, around all that is painted.
    Rect Bounds() const;
    const Entry* Find(const Object& object) const;

private:
    void Follow(Object& object, int parent);
    void Inherit(Entry& entry) const;

    std::vector<Entry> _entries;
    size_t _followed = 0;
    bool _needsLayout = false;
};

}  // namespace tumbleyard
