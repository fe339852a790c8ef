/*
 * Aims a dragged gun with the second touch and turns the gap between the two touches into start
 * and stop signals for its fire. Update measures the touches, SetShooting passes on changes only,
 * and the callback given to the constructor does the shooting.
 */
#include "sandbox/simulation/guns/gun_motion_state.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/guns/range_pickable_weapon.h"

namespace tumbleyard::Sandbox {

namespace {

// In world units, between the two fingers.
constexpr float kFiringDistance = 2;

}  // namespace

GunMotionState::GunMotionState(Rigidbody& rigidbody, CameraConverter& cameraConverter, MovingData movingData,
                               std::function<void(bool)> actionShoot)
    : MotionState(rigidbody, cameraConverter, movingData), _actionShoot(std::move(actionShoot)) {}

void GunMotionState::Update() {
    const std::span<const Touch> touches = GetInput().Touches();
    // Lifting a finger ends the fire but leaves the gun at its last angle.
    if (touches.size() < 2) return SetShooting(false);
    Object& gun = currentRigidBody->GetObject();
    gun.SetRotation(AngleOf(_cameraConverter->GetDifference(touches[1].position, gun.Position())));
    // Spin left over from physics would turn the gun away from the aim.
    currentRigidBody->SetAngularVelocity(0);
    SetShooting(_cameraConverter->GetDistance(touches[1].position, touches[0].position) >= kFiringDistance);
}

void GunMotionState::Exit() {
    MotionState::Exit();
    SetShooting(false);
}

void GunMotionState::SetShooting(bool shooting) {
    // The callback hears changes only: a gap going 1.5, 2, 3 gives one start, at 2.
    if (std::exchange(_isStartShooting, shooting) != shooting) _actionShoot(shooting);
}

// The callback keeps a reference to the gun, which must outlive this state.
RangeWeaponControlState::RangeWeaponControlState(Rigidbody& rigidbody, CameraConverter& cameraConverter,
                                                 MovingData movingData, RangePickableWeapon& gun)
    : GunMotionState(rigidbody, cameraConverter, movingData,
                     [&gun](bool on) { on ? gun.StartAutoShoot() : gun.StopAutoShoot(); }) {}

}  // namespace tumbleyard::Sandbox
