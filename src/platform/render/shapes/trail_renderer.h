#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/shapes/stroke.h"

namespace tumbleyard {

// A line along the way that its object has just come, starting at the object. Switching it off wipes it.
//
// Fields: time (how many game seconds of the way it shows, 0.25), minStep (the shortest move that adds a point, 0.05),
// and those of StrokeStyle and Drawable.
class TrailRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // For an object that is moved to another place at a stroke.
    void Clear();

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    void Follow();
    void Shorten(double oldest);

    float _time = 0.25f;
    float _minStep = 0.05f;
    StrokeStyle _style;
    // Newest first, with the time at which the object was there. The first follows the object.
    std::vector<Vec2> _points;
    std::vector<double> _times;
};

}  // namespace tumbleyard
