/*
 * Turns the first touch of a frame into a click or a drag. When it comes down, click-only items go
 * into a list, while an item of another kind becomes the current one and stops the camera from
 * panning. Moving far enough starts the drag. The release clicks if no drag is under way, then
 * clears everything through LetGo, which disabling the component runs too.
 */
#include "sandbox/shell/camera/drag_and_drop.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"

namespace tumbleyard::Sandbox {

namespace {

// The tap that created an object must not also click something.
constexpr double kNoClickAfterCreation = 0.1;

// A solid part stands for its whole body; a zone around a body does not.
IDragAndDrop* DraggableOf(const Collider& collider) {
    if (auto* own = collider.GetObject().Find<IDragAndDrop>()) return own;
    const Rigidbody* body = collider.IsTrigger() ? nullptr : collider.Body();
    return body ? body->GetObject().Find<IDragAndDrop>() : nullptr;
}

}  // namespace

void DragAndDrop::Construct(CameraController& cameraController, CameraConverter& cameraConverter,
                            SpawnObjects& spawnObjects, Hand& hand) {
    _cameraController = cameraController;
    _cameraConverter = cameraConverter;
    _spawnObjects = spawnObjects;
    _hand = hand;
}

void DragAndDrop::Update() {
    const std::span<const Touch> touches = Use<Input>().Touches();
    // While the hand has data, new touches are left alone, but a grab that has already begun goes
    // on, so that its release still reaches LetGo and frees the camera.
    if (touches.empty() || (_hand->HaveData() && !_hasGrabbed)) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        if (!_cameraConverter->IsPointerOverUIObject()) FingerDown(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        FingerHold(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        // Clicking comes before LetGo, which clears the items that TryClick needs.
        if (!_isHolding && !touch.cancelled) TryClick();
        LetGo();
    }
}

std::span<const Hit> DragAndDrop::GetRaycastObjects(Vec2 point) {
    return Use<Physics>().PointCast(_cameraConverter->ScreenToWorldPoint(point), _raycastHits);
}

void DragAndDrop::FingerDown(Vec2 position) {
    _onlyClick.fill(nullptr);
    size_t onlyClickCount = 0;
    for (const Hit& hit : GetRaycastObjects(position)) {
        IDragAndDrop* item = DraggableOf(*hit.collider);
        if (!item) continue;
        _lastClickTime = Time().Now();
        _lastWorldPosition = hit.point;
        if (item->GetDragAndDropAttribute() == DragAndDropAttribute::OnlyClick) {
            _onlyClick[onlyClickCount++] = item;
        } else {
            // Of several hits that can be dragged, the last one wins.
            _currentItem = item;
            _hasGrabbed = true;
            _currentClickPoint = hit.point;
            _lastClickPosition = position;
            _cameraController->DisableMovement();
        }
    }
}

void DragAndDrop::FingerHold(Vec2 position) {
    if (!_currentItem) return;
    // A shift of 6 pixels still counts as a click and one of 7 begins a drag; once held, the item
    // follows smaller moves too.
    if (!_isHolding && Distance(position, _lastClickPosition) < _minHoldMagnitude) return;
    // The item is tested again after TryBeginDrag, since that call may destroy it. A refusal
    // clears the item, so further moves do nothing, while _hasGrabbed stays set and keeps the
    // camera from panning until the release.
    _isHolding =
        (_isHolding || _currentItem->TryBeginDrag(_currentClickPoint)) && _currentItem && _currentItem->TryDrag();
    if (!_isHolding) _currentItem = nullptr;
}

void DragAndDrop::TryClick() {
    const double now = Time().Now();
    if (now - _spawnObjects->LastCreateObjectTime() < kNoClickAfterCreation || now - _lastClickTime > CLICK_TIME)
        return;
    // Looked up before the current item's Click runs, since that may change what is in the scene;
    // the Ref is tested again afterwards.
    const Ref<IDragAndDrop> nearest = NearestOnlyClick();
    if (_currentItem) _currentItem->Click();
    if (nearest) nearest->Click();
}

IDragAndDrop* DragAndDrop::NearestOnlyClick() const {
    const auto distanceTo = [this](const IDragAndDrop& item) {
        return Distance(item.Transform().Position(), _lastWorldPosition);
    };
    IDragAndDrop* nearest = nullptr;
    for (IDragAndDrop* item : _onlyClick)
        if (item && (!nearest || distanceTo(*item) < distanceTo(*nearest))) nearest = item;
    return nearest;
}

void DragAndDrop::LetGo() {
    _onlyClick.fill(nullptr);
    // The item and the holding flag are cleared before Drop, so that a nested call cannot drop it
    // twice.
    IDragAndDrop* item = std::exchange(_currentItem, nullptr);
    if (std::exchange(_isHolding, false) && item) item->Drop();
    if (std::exchange(_hasGrabbed, false) && _cameraController) _cameraController->EnableMovement();
}

}  // namespace tumbleyard::Sandbox
