#include "sandbox/shell/camera/camera_controller.h"

#include "platform/camera/virtual_camera.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "sandbox/shell/camera/camera_config.h"
#include "sandbox/shell/camera/camera_converter.h"

namespace tumbleyard::Sandbox {

void CameraController::Describe(Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("defaultConfig", _defaultConfig);
    fields.Optional("horizontalOffsetSpeed", _horizontalOffsetSpeed);
    fields.Optional("screenXOffset", _screenXOffset);
}

void CameraController::Construct(CameraConverter& cameraConverter) {
    _cameraConverter = cameraConverter;
}

void CameraController::Start() {
    _zoom = _virtualCamera->Size();
    SetUpDefaultConfig();
}

void CameraController::LateUpdate() {
    _horizontalOffset = Clamp(_horizontalOffset + _horizontalDirection * _horizontalOffsetSpeed * Time().Delta(),
                              _screenXOffset.x, _screenXOffset.y);
    _virtualCamera->GetFraming().screen.x = _horizontalOffset + 0.5f;
}

float CameraController::CurrentZoom() const {
    return _cameraConverter->MainCamera().Size();
}

void CameraController::SetUpCameraConfig(const CameraConfig& config, Rigidbody* body) {
    _currentCameraConfig = config;
    _autoZoomEnabled = config.AutoZoom;
    _virtualCamera->GetFraming().damping.x = config.DampingX;
    if (!_autoZoomEnabled) return;
    _targetBody = body || !_followTarget ? body : _followTarget->Find<Rigidbody>();
    _autoZoom = _zoom;
}

void CameraController::SetUpDefaultConfig() {
    SetUpCameraConfig(*_defaultConfig, nullptr);
}

void CameraController::BeginFollowTarget(Object& target) {
    _canMove = false;
    _followTarget = target;
    _virtualCamera->SetFollow(&target);
}

void CameraController::StopFollowTarget() {
    _followTarget = nullptr;
    _virtualCamera->SetFollow(nullptr);
    _canMove = true;
    _horizontalDirection = 0;
}

}  // namespace tumbleyard::Sandbox
