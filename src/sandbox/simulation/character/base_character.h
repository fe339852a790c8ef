#pragma once

#include <vector>

#include "sandbox/simulation/behaviour/motion_state.h"
#include "sandbox/simulation/behaviour/state_machine.h"
#include "sandbox/simulation/character/character_bone.h"

namespace tumbleyard {
class AudioSource;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CharacterData;
class IVehicle;
class JointLimits;
class PickableWeapon;
class StaticWeapon;
class VehicleSeatPlace;
class WeaponHandler;

// What all characters have: bones, sprites, a catalogue entry, hands and a two-layer state machine.
//
// Fields: data, cameraFollowPoint, weaponHandler, and spriteRenderers and colliders (those of the bones when left out).
class BaseCharacter : public Component, public ICharacter {
public:
    static constexpr const char* VEHICLE_LAYER = "Vehicle";
    static constexpr const char* CHARACTER_LAYER = "Character";

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override { EnsureInit(); }
    void OnDestroy() override { OnVanish.Raise(*this); }

    Event<BaseCharacter&>& OnDie() { return _onDie; }
    virtual void PickUpWeapon(PickableWeapon& pickableWeapon);
    virtual void ThrowOutWeapon();
    virtual void OnGetInVehicle(IVehicle& vehicle, VehicleSeatPlace& seatPlace, LookSide lookSide,
                                StaticWeapon* staticWeapon);
    virtual void OnGetOutVehicle();
    virtual bool CanInteract() const { return false; }
    virtual void SetAnimationState(CharacterAnimationState /*animationState*/) {}
    virtual void SetHorizontalMove(float /*value*/) {}
    virtual void RotateInDirection(float /*value*/) {}
    virtual void OnDead() { _onDie.Raise(*this); }
    bool OnTryBeginDrag(Rigidbody&) override { return false; }
    void OnDrop() override {}

    // The states take their speed and timings from it at the start.
    void SetData(const CharacterData& data);
    void SetBonesActive(bool active);
    void InitDefaultBoneLimits(const JointLimits& boneLimits);
    void SetBoneLimits(const JointLimits& boneLimits);
    void SetBoneDefaultLimits();

    const std::vector<Ref<CharacterBone>>& Bones() const { return _bones; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    // The first bone of the type; none when there is no such bone.
    CharacterBone* FindBone(CharacterBoneType type) const;
    const EqupmentStateMachine& Machine() const { return _stateMachine; }
    WeaponHandler* GetWeaponHandler() const { return _weaponHandler; }
    Object& CameraFollowPoint() const { return _cameraFollowPoint ? *_cameraFollowPoint : GetObject(); }
    float SeatDownDuration() const;
    bool UnderPlayerControll() const { return _underPlayerControll; }

    // Its object is being destroyed: a body that has faded away, or one cleared or unloaded with its scene.
    Event<BaseCharacter&> OnVanish;

protected:
    virtual void Init();
    // A level may hand a character a weapon or a seat before the character's own start.
    void EnsureInit();
    void PlayCrashAudio();

    Ref<const CharacterData> _data;
    Ref<WeaponHandler> _weaponHandler;
    EqupmentStateMachine _stateMachine;
    bool _underPlayerControll = false;
    float _rotationAbs = 0;

private:
    void SetSortingLayer(const char* layer);

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::vector<Ref<Collider>> _colliders;
    Ref<Object> _cameraFollowPoint;
    std::vector<Ref<CharacterBone>> _bones;
    Ref<AudioSource> _audioSource;
    Event<BaseCharacter&> _onDie;
    bool _inited = false;
};

}  // namespace tumbleyard::Sandbox
