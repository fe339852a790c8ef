/*
 * Maps between world units and screen pixels for a view centred on the camera's object, and keeps
 * the camera listed in Drawing while it is enabled.
 */
#include "platform/render/camera.h"

#include <stdexcept>

#include "platform/content/fields.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"

namespace tumbleyard {

void Camera::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Check("size", _size > 0, "must be above 0");
    fields.Optional("background", _background);
}

void Camera::OnEnable() {
    Use<Drawing>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Drawing>()._cameras, this);
}

void Camera::SetSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("A camera's size must be above 0");
    _size = size;
}

float Camera::Aspect() const {
    return Use<Screen>().Aspect();
}

Affine Camera::View() const {
    const Vec2 screenCentre = Use<Screen>().Size() / 2.f;
    // Half the screen's height spans `_size` units: 600 pixels high with size 5 gives 300 / 5 = 60
    // pixels per unit. Negating the rotation turns the world against the camera.
    const Vec2 right = DirectionOf(-GetObject().Rotation()) * (screenCentre.y / _size);
    Affine view{right, {-right.y, right.x}};
    view.origin = screenCentre - view.Vector(GetObject().Position());
    return view;
}

Rect Camera::VisibleArea() const {
    return BoundsOf(View().Inverse(), {{0, 0}, Use<Screen>().Size()});
}

}  // namespace tumbleyard
