#pragma once

#include "platform/scene/component.h"
#include "sandbox/shell/camera/i_drag_service.h"

namespace tumbleyard {
class Rigidbody;
class VirtualCamera;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CameraConfig;
class CameraConverter;

// Decides what the scene's camera follows and how much it shows.
//
// Fields: virtualCamera, defaultConfig, horizontalOffsetSpeed (3), screenXOffset (how far off the middle of the screen
// the followed target may drift, to the left and to the right).
class CameraController : public Component, public IToggleService {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter);
    void Start() override;
    void LateUpdate() override;

    void EnableService() override { SetEnabled(true); }
    void DisableService() override { SetEnabled(false); }

    float CurrentZoom() const;
    float MinZoom() const { return _zoomMinBound; }
    float MaxZoom() const { return _zoomMaxBound; }
    bool CanMove() const { return _canMove; }

    // An auto-zoom follows the speed of the body, or without one that of the followed target.
    void SetUpCameraConfig(const CameraConfig& config, Rigidbody* body);
    void SetUpDefaultConfig();
    void BeginFollowTarget(Object& target);
    void StopFollowTarget();
    // Make room on that side of the followed target.
    void LeftOffset() { _horizontalDirection = 1; }
    void RightOffset() { _horizontalDirection = -1; }

    // Raised for the player's own zooming only.
    Event<> OnChangeZoom;

private:
    Ref<VirtualCamera> _virtualCamera;
    Ref<CameraConfig> _defaultConfig;
    float _horizontalOffsetSpeed = 3;
    Vec2 _screenXOffset;

    Ref<const CameraConfig> _currentCameraConfig;
    bool _autoZoomEnabled = false;
    Ref<Rigidbody> _targetBody;
    Ref<Object> _followTarget;
    bool _canMove = true;
    float _zoomMinBound = 3;
    float _zoomMaxBound = 10;
    float _zoom = 0;
    float _autoZoom = 0;
    float _horizontalDirection = 0;
    float _horizontalOffset = 0;
    Ref<CameraConverter> _cameraConverter;
};

}  // namespace tumbleyard::Sandbox
