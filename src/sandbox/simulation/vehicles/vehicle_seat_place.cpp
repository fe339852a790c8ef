/*
 * Runs one seat through being taken and left, with an optional door played at each end. Taking the
 * seat marks it busy at once, but ties the vehicle's joints to the puppet's bones only after the
 * delay, as the door closes. Leaving unties them at once, and only the door waits. Both share one
 * tween, so a new call replaces what the last one left pending.
 */
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/content/fields.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/character/joint_limits.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"

namespace tumbleyard::Sandbox {

void JointConfig::Describe(Fields& fields) {
    fields.Required("joint", Joint);
    fields.Required("characterBoneType", CharacterBoneType);
}

void VehicleSeatPlace::Describe(Fields& fields) {
    fields.Required("jointConfigs", _jointConfigs);
    fields.Required("jointLimits", _jointLimits);
    fields.Required("seatPoint", _seatPoint);
    fields.Optional("driverSeat", _driverSeat);
    fields.Optional("animation", _animation);
    fields.Optional("open", _open);
    fields.Optional("close", _close);
    fields.Check("animation", !_animation || (_open && _close), "needs the clips open and close");
}

void VehicleSeatPlace::Update() {
    // A destroyed character leaves the reference null while the flag is still set, and this is how
    // the seat learns to free itself.
    const bool wasDestroyed = _isBusy && !_currentCharacter;
    if (wasDestroyed) RemoveCharacter(0);
}

void VehicleSeatPlace::PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) {
    _currentCharacter = character;
    _isBusy = true;
    PlayDoor(_open);
    // Stops a closing left over from the last removal, which would shut the door during this
    // entry.
    _tween.Kill();
    _tween = DelayedCall(this, duration, [this, seated = Ref<PuppetMaster2D>(puppet)] {
        PlayDoor(_close);
        // The puppet can be destroyed during the delay; the door still closes.
        if (!seated) return;
        Bind(*seated);
        _currentCharacter->SetBoneLimits(*_jointLimits);
    });
}

void VehicleSeatPlace::RemoveCharacter(float duration) {
    PlayDoor(_open);
    if (_currentCharacter) _currentCharacter->SetBoneDefaultLimits();
    for (const JointConfig& config : _jointConfigs) config.Joint->SetConnectedBody(nullptr);
    _currentCharacter = nullptr;
    _isBusy = false;
    // The seat is already marked free and empty when listeners hear of it.
    OnRemoveCharacter.Raise(*this);
    _tween.Kill();
    _tween = DelayedCall(this, duration, [this] { PlayDoor(_close); });
}

void VehicleSeatPlace::Bind(const PuppetMaster2D& puppet) {
    const std::vector<Muscle2D>& muscles = puppet.Muscles();
    for (const JointConfig& config : _jointConfigs) {
        const auto muscle = std::find_if(muscles.begin(), muscles.end(), [&](const Muscle2D& candidate) {
            return candidate.CharacterBoneType == config.CharacterBoneType;
        });
        // A bone that the puppet lacks leaves its joint as it was.
        if (muscle != muscles.end()) config.Joint->SetConnectedBody(muscle->RigidBody2D);
    }
}

void VehicleSeatPlace::PlayDoor(const AnimationClip* clip) {
    if (_animation) _animation->Play(*clip);
}

}  // namespace tumbleyard::Sandbox
