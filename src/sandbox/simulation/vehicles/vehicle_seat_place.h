#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class AnimationClip;
class ClipPlayer;
class Joint;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCharacter;
class JointLimits;
class PuppetMaster2D;

// A joint of a vehicle, and the bone of a seated puppet that it holds. Fields: joint, characterBoneType.
struct JointConfig {
    void Describe(Fields& fields);

    Ref<tumbleyard::Joint> Joint;
    Sandbox::CharacterBoneType CharacterBoneType = Sandbox::CharacterBoneType::BodyDown;
};

// One seat of a vehicle, perhaps behind a door.
//
// Fields: jointConfigs, jointLimits (of a seated character's bones), seatPoint (where its hips go), driverSeat,
// animation (the door's ClipPlayer) with the clips open and close.
class VehicleSeatPlace : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Object& SeatPoint() const { return *_seatPoint; }
    bool DriverSeat() const { return _driverSeat; }
    bool IsBusy() const { return _isBusy; }
    BaseCharacter* CurrentCharacter() const { return _currentCharacter; }

    // The door stands open for `duration` real seconds; a character is bound to the seat as it closes.
    void PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration);
    void RemoveCharacter(float duration);

    Event<VehicleSeatPlace&> OnRemoveCharacter;

private:
    void Bind(const PuppetMaster2D& puppet);
    void PlayDoor(const AnimationClip* clip);

    std::vector<JointConfig> _jointConfigs;
    Ref<JointLimits> _jointLimits;
    Ref<Object> _seatPoint;
    bool _driverSeat = false;
    Ref<ClipPlayer> _animation;
    Ref<AnimationClip> _open;
    Ref<AnimationClip> _close;

    Ref<BaseCharacter> _currentCharacter;
    bool _isBusy = false;
    Tween _tween;
};

}  // namespace tumbleyard::Sandbox
