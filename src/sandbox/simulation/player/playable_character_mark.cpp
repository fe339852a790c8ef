/*
 * Turns taps on a character's mark into OnClick, and fits the tap circle to the camera's zoom.
 * Start sizes the circle once by hand, and after that each zoom change does. Clicks are dropped
 * while _blockClick is set, and dragging is refused altogether.
 */
#include "sandbox/simulation/player/playable_character_mark.h"

#include "platform/content/fields.h"
#include "platform/physics/colliders.h"
#include "platform/tween/tween.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/simulation/character/character.h"

namespace tumbleyard::Sandbox {

namespace {

// So that the tap which created a character does not take control of it too.
constexpr float kStartBlockClickTime = 1;
// A zoom far below the camera's bounds must not shrink the circle to nothing.
constexpr float kSmallestRadius = 0.05f;

}  // namespace

void PlayableCharacterMark::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("radiusRange", _radiusRange);
    fields.Required("circleCollider", _circleCollider);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    fields.Optional("onClick", OnClick);
}

void PlayableCharacterMark::Construct(CameraController& cameraController) {
    _cameraController = cameraController;
}

void PlayableCharacterMark::Start() {
    _cameraController->OnChangeZoom.Add(this, &PlayableCharacterMark::RedrawColliderSize);
    RedrawColliderSize();
    BlockClick(kStartBlockClickTime);
}

void PlayableCharacterMark::BlockClick(float realSeconds) {
    _blockClick = true;
    DelayedCall(this, realSeconds, [this] { _blockClick = false; });
}

void PlayableCharacterMark::Click() {
    if (!_blockClick) OnClick.Raise();
}

void PlayableCharacterMark::RedrawColliderSize() {
    const CameraController& camera = *_cameraController;
    const float deltaZoom = camera.MaxZoom() - camera.MinZoom();
    // With zoom bounds of 5 and 15, a zoom of 10 gives a share of 0.5, and a radiusRange of 1 to 3
    // then gives a radius of 2. Equal bounds would divide by zero, so they count as share 0, the
    // smallest-zoom radius.
    const float share = deltaZoom > 0 ? (camera.CurrentZoom() - camera.MinZoom()) / deltaZoom : 0;
    _circleCollider->SetRadius(std::max(_radiusRange.x + (_radiusRange.y - _radiusRange.x) * share, kSmallestRadius));
}

}  // namespace tumbleyard::Sandbox
