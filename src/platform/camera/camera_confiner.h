#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {

class PolygonCollider;

// Keeps all that the VirtualCamera on its object shows within a polygon. The collider may be switched off.
//
// Fields: shape (an object with a PolygonCollider; without one the camera is free).
class CameraConfiner : public Component {
public:
    void Describe(Fields& fields) override;

    PolygonCollider* Shape() const { return _shape; }
    // A new shape is a new place, so the camera also snaps to its target.
    void SetShape(PolygonCollider* shape);

    Vec2 Confine(Vec2 centre, Vec2 viewSize);

private:
    Ref<PolygonCollider> _shape;
    std::vector<Vec2> _outline;
};

}  // namespace tumbleyard
