/*
 * Holds what characters share: it gathers their bones, sprites and colliders, hands them weapons,
 * sorts their sprites and passes joint limits to the bones. Awake fills the lists, and Init, which
 * runs once through EnsureInit, then links each bone to the character. The same sprite and
 * collider lists are given to a weapon when it is picked up, and the colliders again when it is
 * thrown out.
 */
#include "sandbox/simulation/character/base_character.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/joint_limits.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

void BaseCharacter::Describe(Fields& fields) {
    fields.Required("data", _data);
    fields.Optional("cameraFollowPoint", _cameraFollowPoint);
    fields.Optional("weaponHandler", _weaponHandler);
    fields.Optional("spriteRenderers", _spriteRenderers);
    fields.Optional("colliders", _colliders);
}

void BaseCharacter::Awake() {
    // Both answers are taken before the loop, because the loop fills these lists; tested inside
    // it, a list would look given after the first bone that adds to it, and later bones would be
    // left out.
    const bool listsSprites = !_spriteRenderers.empty();
    const bool listsColliders = !_colliders.empty();
    for (CharacterBone* bone : GetObject().FindAllInChildren<CharacterBone>()) {
        _bones.emplace_back(bone);
        const Object& object = bone->GetObject();
        if (!listsColliders)
            for (Collider* collider : object.FindAll<Collider>()) _colliders.emplace_back(collider);
        if (listsSprites) continue;
        // Deeper down hang things that only ride on the bone, such as the mark or a weapon.
        for (const Object* child : object.Children())
            if (auto* sprite = child->Find<SpriteRenderer>()) _spriteRenderers.emplace_back(sprite);
    }
}

void BaseCharacter::EnsureInit() {
    // The flag is set before Init runs, so a nested call does nothing, and Start does not repeat
    // an Init that an earlier call has done.
    if (!std::exchange(_inited, true)) Init();
}

void BaseCharacter::Init() {
    // A character may lack an AudioSource; PlayCrashAudio is then silent.
    _audioSource = GetObject().FindInChildren<AudioSource>();
    if (_audioSource) _audioSource->SetPlayOnEnable(false);
    for (CharacterBone* bone : _bones) bone->SetCharacter(*this);
}

void BaseCharacter::PickUpWeapon(PickableWeapon& pickableWeapon) {
    // The old weapon goes first, while the handler still holds it. This must also precede the last
    // line, since ThrowOutWeapon sets _rotationAbs to 0. Unlike that method, this one needs a
    // weapon handler to be there.
    if (_weaponHandler->HaveWeapon()) ThrowOutWeapon();
    pickableWeapon.SetStampExclusion(_spriteRenderers);
    pickableWeapon.DisableCollisionWithOwner(_colliders);
    _weaponHandler->PlaceWeapon(pickableWeapon);
    _weaponHandler->DisableCollision(_colliders);
    _rotationAbs = pickableWeapon.Data->RotationAbs;
}

void BaseCharacter::ThrowOutWeapon() {
    // Kept in a local, because the weapon's own collisions are restored after the handler has
    // dropped it.
    if (PickableWeapon* weapon = _weaponHandler ? _weaponHandler->Weapon() : nullptr) {
        _weaponHandler->StopAttack();
        _weaponHandler->EnableCollision(_colliders);
        _weaponHandler->DropWeapon();
        weapon->EnableCollisionWithOwner(_colliders);
    }
    // Runs even when there was no weapon or no handler.
    _rotationAbs = 0;
}

void BaseCharacter::OnGetInVehicle(IVehicle&, VehicleSeatPlace&, LookSide, StaticWeapon*) {
    SetSortingLayer(VEHICLE_LAYER);
}

void BaseCharacter::OnGetOutVehicle() {
    SetSortingLayer(CHARACTER_LAYER);
}

void BaseCharacter::SetSortingLayer(const char* layer) {
    // The list was gathered in Awake or given by content, so sprites of a weapon picked up later
    // are not moved along.
    for (SpriteRenderer* sprite : _spriteRenderers)
        if (sprite) sprite->SetSortingLayer(layer);
}

void BaseCharacter::SetData(const CharacterData& data) {
    _data = data;
}

void BaseCharacter::SetBonesActive(bool active) {
    for (CharacterBone* bone : _bones)
        if (bone) bone->SetActive(active);
}

// A limit for a bone type that the character lacks is skipped. When several bones share a type,
// only the first gets the limit, as FindBone stops there.
void BaseCharacter::InitDefaultBoneLimits(const JointLimits& boneLimits) {
    for (const JointLimit& limit : boneLimits.Limits)
        if (CharacterBone* bone = FindBone(limit.Type)) bone->InitDefaultLimits(limit);
}

void BaseCharacter::SetBoneLimits(const JointLimits& boneLimits) {
    for (const JointLimit& limit : boneLimits.Limits)
        if (CharacterBone* bone = FindBone(limit.Type)) bone->SetCustomLimit(limit);
}

void BaseCharacter::SetBoneDefaultLimits() {
    for (CharacterBone* bone : _bones)
        if (bone) bone->SetDefaultLimit();
}

CharacterBone* BaseCharacter::FindBone(CharacterBoneType type) const {
    for (CharacterBone* bone : _bones)
        if (bone && bone->Type() == type) return bone;
    return nullptr;
}

float BaseCharacter::SeatDownDuration() const {
    return _data->SeatDownDuration;
}

void BaseCharacter::PlayCrashAudio() {
    // Hits that come while the source is still playing are dropped, not queued, so several bones
    // striking at once do not pile up sounds.
    if (_audioSource && !_audioSource->IsPlaying()) _audioSource->PlayOneShot(_data->CrashAudio);
}

}  // namespace tumbleyard::Sandbox
