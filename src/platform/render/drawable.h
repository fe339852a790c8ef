#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/outlines.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class DrawList;

// For a component that wants to know when a drawable on its object comes into the camera's view or leaves it.
//
// The calls are made after a frame is drawn. A drawable that has been switched off has left the view.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

// A convex part of a mask, in the world. A triangle repeats its last corner.
struct MaskPiece {
    explicit MaskPiece(const std::array<Vec2, 4>& points) : corners(points), bounds(BoundsOf(points)) {}

    std::array<Vec2, 4> corners;
    Rect bounds;
};

// The base of every component that paints something in the world. Switch the component off to hide it.
//
// Fields:
//   sortingLayer   a name from project.yaml; "Default"
//   order          within the layer. Higher is in front; among equals, the object made later is
//   masked         it shows only where it lies over a mask
//   mask           it is such a mask: a sprite with its whole rectangle, a polygon with its shape
//
// A subclass that overrides Describe, OnEnable or OnDisable calls the one here too.
class Drawable : public Component {
public:
    // A sorting layer, counted from "Default" towards the front.
    struct LayerRank {
        int value = 0;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& SortingLayer() const;
    // Throws for a name that the project does not have.
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);
    void SetMasked(bool masked) { _masked = masked; }
    // Whether its bounds were in view in the last frame.
    bool IsVisible() const { return _visible; }

    // In the world. It is not asked to draw while these are out of view.
    virtual Rect Bounds() const = 0;
    // Adds its triangles, in world coordinates. Must not create, destroy or switch anything.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class Drawing;
    static constexpr int kNoSlot = -1;

    virtual void AddSilhouette(std::vector<MaskPiece>&) const {}
    void Resort();
    void ReportVisibility();

    LayerRank _layer;
    int _order = 0;
    int _slot = kNoSlot;
    bool _masked = false;
    bool _isMask = false;
    bool _inView = false;
    bool _visible = false;
};

}  // namespace tumbleyard
