#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// An orthographic view of the world, centred on its object. The one enabled last is `Drawing::MainCamera()`.
//
// Fields: size (half the height of the view in units, 5), background (colour).
class Camera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float Size() const { return _size; }
    void SetSize(float size);
    float Aspect() const;
    Color Background() const { return _background; }

    // Screen points are pixels from the bottom left.
    Vec2 ScreenToWorldPoint(Vec2 point) const { return View().Inverse().Point(point); }
    Vec2 WorldToScreenPoint(Vec2 point) const { return View().Point(point); }
    // From the world to the screen.
    Affine View() const;
    // The smallest rectangle of the world that holds all that is in view.
    Rect VisibleArea() const;

private:
    bool WakesEarly() const override { return true; }

    float _size = 5;
    Color _background{0.55f, 0.78f, 0.92f};
};

}  // namespace tumbleyard
