#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Camera;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Turns screen points, in pixels from the bottom left, into world points. Fields: mainCamera.
class CameraConverter : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& MainCamera() const { return *_mainCamera; }
    Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;
    // From the world point to where the screen point is.
    Vec2 GetDifference(Vec2 screenPoint, Vec2 worldPoint) const { return ScreenToWorldPoint(screenPoint) - worldPoint; }
    // Between two screen points, in world units.
    float GetDistance(Vec2 a, Vec2 b) const { return Distance(ScreenToWorldPoint(a), ScreenToWorldPoint(b)); }
    bool IsPointerOverUIObject() const;

private:
    Ref<Camera> _mainCamera;
};

}  // namespace tumbleyard::Sandbox
