#pragma once

#include <string>
#include <string_view>

#include "platform/render/outlines.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class DrawList;

// For a component that wants to know when the drawable on its object comes into the camera's view or leaves it.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    // Also called when the drawable is switched off while in view.
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

// The base of every component that paints something in the world. Switch the component off to hide it.
//
// Fields: sortingLayer (a name from project.yaml, "Default"), order (within the layer, 0). Higher is in front; among
// equals, the object made later is. A subclass that overrides Describe, OnEnable or OnDisable calls the one here too.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& SortingLayer() const { return _sortingLayer; }
    // Throws for a name that the project does not have.
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);
    // Whether its bounds were in view in the last frame.
    bool IsVisible() const { return _visible; }

    // In the world. It is not asked to draw while these are out of view.
    virtual Rect Bounds() const = 0;
    // Adds its triangles, in world coordinates. Must not create, destroy or switch anything.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class Drawing;
    static constexpr int kUnlisted = -1;

    void Resort();
    void SetVisible(bool visible);

    std::string _sortingLayer = "Default";
    int _order = 0;
    int _slot = kUnlisted;
    bool _visible = false;
};

}  // namespace tumbleyard
