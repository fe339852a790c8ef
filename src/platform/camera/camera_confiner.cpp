/*
 * Gives ConfineView the collider's outline in world coordinates, rebuilt on each call so that
 * changes to the shape or its object take effect. Without a shape the centre comes back as it was.
 */
#include "platform/camera/camera_confiner.h"

#include "platform/camera/confinement.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/fields.h"
#include "platform/physics/colliders.h"

namespace tumbleyard {

void CameraConfiner::Describe(Fields& fields) {
    fields.Optional("shape", _shape);
}

void CameraConfiner::SetShape(PolygonCollider* shape) {
    _shape = shape;
    if (VirtualCamera* camera = GetObject().Find<VirtualCamera>()) camera->Snap();
}

Vec2 CameraConfiner::Confine(Vec2 centre, Vec2 viewSize) {
    if (!_shape) return centre;
    // Clearing keeps the vector's memory for the next call.
    _outline.clear();
    for (Vec2 point : _shape->Points()) _outline.push_back(_shape->GetObject().ToWorld(point + _shape->Offset()));
    return ConfineView(centre, viewSize * 0.5f, _outline);
}

}  // namespace tumbleyard
