/*
 * Adapts the camera and world objects to the screen's aspect ratio. RatioHandler collects the
 * adapters and initializes them in Awake, when they record their original placement, and only then
 * refreshes them. Each gets the current ratio divided by _originRatio, so 1 means that the screen
 * matches the layout. Results are computed from the recorded originals, so repeated updates do not
 * add up.
 */
#include "core/ratio/world_ratio.h"

#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace tumbleyard::Core {

void CameraRatioComponent::Describe(Fields& fields) {
    fields.Required("distantSize", _distantSize);
    fields.Required("distantPosition", _distantPosition);
    fields.Check("distantSize", _distantSize > 0, "must be above 0");
}

void CameraRatioComponent::Initialize() {
    _camera = GetObject().Get<Camera>();
    // The normal framing is read from the camera as it stands, so this has to run before
    // UpdateState first changes it.
    _normalSize = _camera->Size();
    _normalPosition = GetObject().Position3();
}

void CameraRatioComponent::UpdateState(float coefficient) {
    const bool isNarrow = coefficient < _coefficientBorder;
    _camera->SetSize(isNarrow ? _distantSize : _normalSize);
    GetObject().SetPosition3(isNarrow ? _distantPosition : _normalPosition);
}

void HorizontalRatioComponent::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
}

void HorizontalRatioComponent::UpdateState(float coefficient) {
    // With an offset of 1 and a coefficient of 1.25, an x of 4 becomes 5; up to the border x keeps
    // its original value.
    const float spread = coefficient > _coefficientBorder ? _offset * coefficient : 1;
    GetObject().SetLocalPosition3({_originPosition.x * spread, _originPosition.y, 0});
}

void RatioHandler::Describe(Fields& fields) {
    fields.Required("ratioComponentsParent", _ratioComponentsParent);
    fields.Required("cameraRatio", _cameraRatio);
    fields.Optional("originRatio", _originRatio);
    fields.Check("originRatio", _originRatio > 0, "must be above 0");
}

void RatioHandler::Awake() {
    Initialize();
    Refresh();
}

void RatioHandler::Initialize() {
    const auto found = _ratioComponentsParent->FindAllInChildren<RatioComponent>(Among::All);
    _ratioComponents.assign(found.begin(), found.end());
    // The camera's adapter is added by itself, since nothing requires it to lie below the parent.
    _ratioComponents.emplace_back(_cameraRatio);
    for (RatioComponent* component : _ratioComponents) component->Initialize();
}

void RatioHandler::Refresh() {
    const float ratio = Use<tumbleyard::Screen>().Aspect();
    // The comparison is with the last ratio applied, so small changes still count once they sum to
    // more than the reserve. Starting from 0 lets the first call through.
    if (std::abs(_lastRatio - ratio) <= _ratioReserve) return;
    _lastRatio = ratio;
    for (RatioComponent* component : _ratioComponents) {
        if (component) component->UpdateState(ratio / _originRatio);
    }
}

}  // namespace tumbleyard::Core
