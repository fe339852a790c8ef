#pragma once

#include <array>
#include <limits>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "sandbox/shell/camera/i_drag_service.h"

namespace tumbleyard::Sandbox {

class CameraController;
class CameraConverter;
class Hand;
class IDragAndDrop;
class SpawnObjects;

// Lets the first finger drag or click what it comes down on.
class DragAndDrop : public Component, public IDragService {
public:
    // Seconds within which a release counts as a click.
    static constexpr float CLICK_TIME = 0.25f;

    void Construct(CameraController& cameraController, CameraConverter& cameraConverter, SpawnObjects& spawnObjects,
                   Hand& hand);
    void Update() override;
    void OnDisable() override { LetGo(); }

    bool IsHolding() const override { return _isHolding; }
    std::span<const Hit> GetRaycastObjects(Vec2 point) override;
    void SetAvailable(bool available) override { GetObject().SetActive(available); }
    void EnableService() override { SetEnabled(true); }
    void DisableService() override { SetEnabled(false); }

private:
    static constexpr size_t kHitSlots = 10;
    // Pixels that the finger must move before a drag begins.
    static constexpr float _minHoldMagnitude = 7;

    void FingerDown(Vec2 position);
    void FingerHold(Vec2 position);
    void TryClick();
    IDragAndDrop* NearestOnlyClick() const;
    void LetGo();

    std::array<Hit, kHitSlots> _raycastHits;
    std::array<Ref<IDragAndDrop>, kHitSlots> _onlyClick;
    Ref<IDragAndDrop> _currentItem;
    // The touch came down on something draggable, which may have been destroyed since.
    bool _hasGrabbed = false;
    bool _isHolding = false;
    // Where the current item was hit, which is where it is held from.
    Vec2 _currentClickPoint;
    Vec2 _lastClickPosition;
    Vec2 _lastWorldPosition;
    double _lastClickTime = -std::numeric_limits<double>::infinity();

    Ref<CameraController> _cameraController;
    Ref<CameraConverter> _cameraConverter;
    Ref<SpawnObjects> _spawnObjects;
    Ref<Hand> _hand;
};

}  // namespace tumbleyard::Sandbox
