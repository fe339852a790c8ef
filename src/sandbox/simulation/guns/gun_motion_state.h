#pragma once

#include <functional>

#include "sandbox/simulation/behaviour/motion_state.h"

namespace tumbleyard::Sandbox {

// The drag of a gun: a second finger aims it, and fires it when it is far enough from the first.
class GunMotionState : public MotionState {
public:
    // `actionShoot` hears when the fire should start and stop.
    GunMotionState(Rigidbody& rigidbody, CameraConverter& cameraConverter, MovingData movingData,
                   std::function<void(bool)> actionShoot);

    void Update() override;
    void Exit() override;

private:
    void SetShooting(bool shooting);

    std::function<void(bool)> _actionShoot;
    bool _isStartShooting = false;
};

class RangePickableWeapon;

// That drag for a gun with pooled bullets.
class RangeWeaponControlState : public GunMotionState {
public:
    RangeWeaponControlState(Rigidbody& rigidbody, CameraConverter& cameraConverter, MovingData movingData,
                            RangePickableWeapon& gun);
};

}  // namespace tumbleyard::Sandbox
