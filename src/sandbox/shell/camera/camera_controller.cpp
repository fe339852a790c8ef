/*
 * Steers a virtual camera's size, position and framing, once a frame in `LateUpdate`. Either the
 * speed of a followed body sets the size, or the player does by pinch and wheel and may also drag
 * the view; the current config decides which. `_zoom` holds the player's size within the bounds
 * and is what gets saved, while `_autoZoom` holds the size during a ride. While the component is
 * off, the view stands still but is widened for narrow screens.
 */
#include "sandbox/shell/camera/camera_controller.h"

#include "platform/camera/virtual_camera.h"
#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/screen.h"
#include "platform/ui/joystick.h"
#include "sandbox/shell/camera/camera_config.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"

namespace tumbleyard::Sandbox {

namespace {

// The shape of screen for which the locations' still views are set.
constexpr float kStillViewAspect = 16.f / 9;

// Pixels by which two fingers have come closer in this frame.
float PinchOf(const Touch& first, const Touch& second) {
    // Position less delta is where a finger was before: 200 pixels apart then and 180 now give 20,
    // and fingers moving apart give a negative number.
    return Distance(first.position - first.delta, second.position - second.delta) -
           Distance(first.position, second.position);
}

bool IsPressed(const Joystick* joystick) {
    return joystick && joystick->IsPressed();
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("defaultConfig", _defaultConfig);
    fields.Optional("mouseZoomSpeed", _mouseZoomSpeed);
    fields.Optional("touchZoomSpeed", _touchZoomSpeed);
    fields.Optional("moveSpeed", _moveSpeed);
    fields.Optional("moveSensitive", _moveSensitive);
    fields.Optional("horizontalOffsetSpeed", _horizontalOffsetSpeed);
    fields.Optional("screenXOffset", _screenXOffset);
    fields.Optional("screenYOffset", _screenYOffset);
}

void CameraController::Construct(IDragService& dragService, CameraConverter& cameraConverter,
                                 ControlButtonsHandler& controlButtonsHandler, DataLoader& dataLoader,
                                 SignalBus& signalBus) {
    _dragService = dragService;
    _cameraConverter = cameraConverter;
    _controlButtonsHandler = controlButtonsHandler;
    _dataLoader = &dataLoader;
    _signalBus = &signalBus;
}

void CameraController::Awake() {
    Use<Screen>().OnChanged.Add(this, [this] {
        // Only the still view depends on the shape of the screen, so only that has to be shown
        // again. A zoom of 0 is nothing to show.
        if (!IsEnabled() && _zoom > 0) ShowZoom();
    });
}

void CameraController::Start() {
    _signalBus->Subscribe<SaveSignal>(this, &CameraController::Save);
    // The menu keeps this component off, so a location that starts in a vehicle may have come first.
    if (!_currentCameraConfig) SetUpDefaultConfig();
}

void CameraController::LateUpdate() {
    if (_autoZoomEnabled) {
        AutoZoom();
    } else {
        ZoomByInput(Use<Input>());
        if (_canMove) PanByInput(Use<Input>());
    }
    // Clamped at every step, so the offset does not run on past its limit and turns back as soon
    // as the direction does.
    _horizontalOffset = Clamp(_horizontalOffset + _horizontalDirection * _horizontalOffsetSpeed * Time().Delta(),
                              _screenXOffset.x, _screenXOffset.y);
    _virtualCamera->GetFraming().screen.x = _horizontalOffset + 0.5f;
}

void CameraController::EnableService() {
    // The switch comes first, because `ShowZoom` reads it to decide on the widening.
    SetEnabled(true);
    ShowZoom();
}

void CameraController::DisableService() {
    SetEnabled(false);
    ShowZoom();
}

// What the main camera shows from this frame's drawing on: it takes the size after the scene's code has run, and those
// told of a change must not read the size of the frame before.
float CameraController::CurrentZoom() const {
    return _virtualCamera->Size();
}

void CameraController::SetZoomBorder(Vec2 bounds) {
    _zoomMinBound = bounds.x;
    _zoomMaxBound = bounds.y;
}

void CameraController::SetZoom(float zoom) {
    // Should the bounds cross, the lower one wins. The value is stored without the widening, so
    // neither the bounds nor the saved zoom depend on the screen.
    _zoom = std::max(_zoomMinBound, std::min(zoom, _zoomMaxBound));
    ShowZoom();
    FrameFor(_zoom, _zoomMinBound, _zoomMaxBound);
}

void CameraController::TryLoadZoom(float alternative) {
    const float saved = _dataLoader->GetSnapshot().CameraData.Zoom;
    // A saved zoom of 0 counts as none.
    SetZoom(saved > 0 ? saved : alternative);
}

void CameraController::SetUpBorders(Vec2 vertical, Vec2 horizontal) {
    _verticalBorder = vertical;
    _horizontalBorder = horizontal;
}

void CameraController::EnableMovement() {
    // While a target is followed the request is dropped; `StopFollowTarget` turns panning on again
    // by itself.
    if (!_followTarget) _canMove = true;
}

void CameraController::DisableMovement() {
    if (!_followTarget) _canMove = false;
}

void CameraController::SetUpCameraConfig(const CameraConfig& config, Rigidbody* body) {
    // Must be read before `_autoZoomEnabled` is overwritten below.
    const bool autoZoomEnds = _autoZoomEnabled && !config.AutoZoom;
    _currentCameraConfig = config;
    _autoZoomEnabled = config.AutoZoom;
    _virtualCamera->GetFraming().damping.x = config.DampingX;
    // The view keeps the size that the ride left, within the bounds, and the next ride sets out from it.
    if (autoZoomEnds) SetZoom(_autoZoom);
    if (!_autoZoomEnabled) return;
    // A body that is passed in wins, else the followed object's own is taken. With neither it is
    // null, and `AutoZoom` leaves the view as it is.
    _targetBody = body || !_followTarget ? body : _followTarget->Find<Rigidbody>();
    _autoZoom = _zoom;
}

void CameraController::SetUpDefaultConfig() {
    SetUpCameraConfig(*_defaultConfig, nullptr);
}

void CameraController::BeginFollowTarget(Object& target) {
    _canMove = false;
    // Ends a drag in progress, which would otherwise go on from its old start once panning is
    // allowed again.
    _isMove = false;
    _followTarget = target;
    _virtualCamera->SetFollow(&target);
}

void CameraController::StopFollowTarget() {
    _followTarget = nullptr;
    _virtualCamera->SetFollow(nullptr);
    _canMove = true;
    _horizontalDirection = 0;
}

void CameraController::AutoZoom() {
    if (!_targetBody) return;
    const Vec2 speeds = _currentCameraConfig->VelocityToZoom;
    const Vec2 sizes = _currentCameraConfig->OrthographicSize;
    const float speed = Clamp(Length(_targetBody->Velocity()), speeds.x, speeds.y);
    // With the default config a speed of 10 is halfway to 20 and gives a size of 7.5; from 20
    // upwards it stays at 9.
    const float target = Lerp(sizes.x, sizes.y, InverseLerp(0, speeds.y, speed));
    // Covers a share of what is left each frame: at zoom speed 1 and 0.02 seconds, 2 percent of
    // the gap.
    _autoZoom = Lerp(_autoZoom, target, _currentCameraConfig->ZoomSpeed * Time().Delta());
    // The vertical framing goes by the target size, not by the eased one.
    FrameFor(target, sizes.x, sizes.y);
    if (_virtualCamera->Size() == _autoZoom) return;
    _virtualCamera->SetSize(_autoZoom);
    OnChangeZoom.Raise();
}

void CameraController::ZoomByInput(const Input& input) {
    // Fingers that drag something or hold a joystick would otherwise be taken for a pinch.
    if (AreFingersBusy()) return;
    float shrink = 0;
    if (input.TouchCount() == 2) {
        shrink = PinchOf(input.Touches()[0], input.Touches()[1]) * _touchZoomSpeed;
    } else if (input.Wheel() != 0 && !_cameraConverter->IsPointerOverUIObject()) {
        shrink = input.WheelAxis() * _mouseZoomSpeed;
    } else {
        return;
    }
    SetZoom(_virtualCamera->Size() - shrink);
}

void CameraController::PanByInput(const Input& input) {
    // The finger that is left after a pinch is far from where it came down, and would make the view jump.
    if (input.TouchCount() == 2 || input.PointerUp()) _isMove = false;
    if (input.TouchCount() == 2 || !input.PointerHeld() || _cameraConverter->IsPointerOverUIObject()) return;

    Object& camera = _virtualCamera->GetObject();
    if (input.PointerDown()) {
        _lastPosition = input.PointerPosition();
        _startCameraPosition = camera.Position();
        _isMove = true;
    }
    if (!_isMove) return;
    // Measured from where the drag began, not from the last frame, so easing and clamping add up
    // no error. The factor of the view's size makes a drag cover more ground when zoomed out.
    const Vec2 target =
        _startCameraPosition + _moveSensitive * _virtualCamera->Size() * (input.PointerPosition() - _lastPosition);
    const Vec2 moved = Lerp(camera.Position(), target, Time().Delta() * _moveSpeed);
    camera.SetPosition({Clamp(moved.x, _horizontalBorder.x, _horizontalBorder.y),
                        Clamp(moved.y, _verticalBorder.x, _verticalBorder.y)});
}

bool CameraController::AreFingersBusy() const {
    return _dragService->IsHolding() || IsPressed(_controlButtonsHandler->GetJoystick()) ||
           IsPressed(_controlButtonsHandler->AimJoystick());
}

void CameraController::FrameFor(float size, float smallest, float largest) {
    _virtualCamera->GetFraming().screen.y =
        Lerp(_screenYOffset.x, _screenYOffset.y, InverseLerp(smallest, largest, size));
}

void CameraController::ShowZoom() {
    // Keeps the width of the still view on narrower screens: at 4:3 the factor is 1.33, so a zoom
    // of 6 is shown as 8. Wider screens keep a factor of 1.
    const float stillWidening = IsEnabled() ? 1 : std::max(1.f, kStillViewAspect / Use<Screen>().Aspect());
    _virtualCamera->SetSize(_zoom * stillWidening);
    OnChangeZoom.Raise();
}

void CameraController::Save() {
    // During a ride this is still the zoom from before it, as `_autoZoom` goes into `_zoom` only
    // when automatic zoom ends.
    _dataLoader->SaveZoom(_zoom);
}

}  // namespace tumbleyard::Sandbox
