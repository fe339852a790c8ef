#pragma once

#include "platform/scene/component.h"
#include "sandbox/shell/camera/i_drag_service.h"

namespace tumbleyard {
class Input;
class Rigidbody;
class SignalBus;
class VirtualCamera;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CameraConfig;
class CameraConverter;
class ControlButtonsHandler;
class DataLoader;

// Decides what the scene's camera follows and how much it shows, and lets the player pan and zoom it.
//
// Fields: virtualCamera, defaultConfig, mouseZoomSpeed (15), touchZoomSpeed (0.02; negative makes spreading fingers
// zoom in), moveSpeed (30), moveSensitive (-0.002), horizontalOffsetSpeed (3), screenXOffset (how far off the middle of
// the screen the followed target may drift, to the left and to the right), screenYOffset (its height on the screen in
// the smallest and in the largest view).
class CameraController : public Component, public IToggleService {
public:
    void Describe(Fields& fields) override;
    void Construct(IDragService& dragService, CameraConverter& cameraConverter,
                   ControlButtonsHandler& controlButtonsHandler, DataLoader& dataLoader, SignalBus& signalBus);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Switched off, the camera stands still: on a screen narrower than 16:9 it then shows more above and below, so
    // that what its zoom shows at the sides of a 16:9 screen stays in view.
    void EnableService() override;
    void DisableService() override;
    VirtualCamera& GetVirtualCamera() const { return *_virtualCamera; }

    // A zoom is half the height of the view, so a larger one shows more.
    float CurrentZoom() const;
    float MinZoom() const { return _zoomMinBound; }
    float MaxZoom() const { return _zoomMaxBound; }
    void SetZoomBorder(Vec2 bounds);
    void SetZoom(float zoom);
    // The saved zoom, or without one the alternative.
    void TryLoadZoom(float alternative);

    // The least and the most y, and x, that panning reaches.
    void SetUpBorders(Vec2 vertical, Vec2 horizontal);
    bool CanMove() const { return _canMove; }
    // Both are ignored while a target is followed.
    void EnableMovement();
    void DisableMovement();

    // An auto-zoom follows the speed of the body, or without one that of the followed target.
    void SetUpCameraConfig(const CameraConfig& config, Rigidbody* body);
    void SetUpDefaultConfig();
    void BeginFollowTarget(Object& target);
    void StopFollowTarget();
    // Make room on that side of the followed target.
    void LeftOffset() { _horizontalDirection = 1; }
    void RightOffset() { _horizontalDirection = -1; }

    // Raised where the view is sized: by a zoom that is set or loaded, the camera switched on or off, an auto-zoom that
    // changes the size, and every turn of the wheel or move of a pinch, also one that a bound stops.
    Event<> OnChangeZoom;

private:
    void AutoZoom();
    void ZoomByInput(const Input& input);
    void PanByInput(const Input& input);
    bool AreFingersBusy() const;
    void FrameFor(float size, float smallest, float largest);
    void ShowZoom();
    void Save();

    Ref<VirtualCamera> _virtualCamera;
    Ref<CameraConfig> _defaultConfig;
    float _mouseZoomSpeed = 15;
    float _touchZoomSpeed = 0.02f;
    float _moveSpeed = 30;
    float _moveSensitive = -0.002f;
    float _horizontalOffsetSpeed = 3;
    Vec2 _screenXOffset;
    Vec2 _screenYOffset{0.5f, 0.5f};

    Ref<const CameraConfig> _currentCameraConfig;
    bool _autoZoomEnabled = false;
    Ref<Rigidbody> _targetBody;
    Ref<Object> _followTarget;
    float _zoomMinBound = 3;
    float _zoomMaxBound = 10;
    float _zoom = 0;
    float _autoZoom = 0;
    float _horizontalDirection = 0;
    float _horizontalOffset = 0;

    bool _canMove = true;
    bool _isMove = false;
    Vec2 _lastPosition;
    Vec2 _startCameraPosition;
    Vec2 _verticalBorder;
    Vec2 _horizontalBorder;

    Ref<IDragService> _dragService;
    Ref<CameraConverter> _cameraConverter;
    Ref<ControlButtonsHandler> _controlButtonsHandler;
    DataLoader* _dataLoader = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace tumbleyard::Sandbox
