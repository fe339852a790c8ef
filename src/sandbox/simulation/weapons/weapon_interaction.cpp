/*
 * Offers a weapon to a character who enters its zone and hands it over on a click. OnTriggerEnter
 * records the visitor's trigger and collider before it shows the button, and OnTriggerExit clears
 * both and hides it. The button reads these records back: the collider ranks its key by nearness,
 * and the trigger leads OnClick to the character.
 */
#include "sandbox/simulation/weapons/weapon_interaction.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void WeaponInteraction::Describe(Fields& fields) {
    fields.Required("button", _weaponInteractionButton);
    fields.Optional("collider", _collider);
}

void WeaponInteraction::OnTriggerEnter(Collider& other) {
    auto* trigger = other.GetObject().Find<IInteractionTrigger>();
    // A collider that cannot interact leaves an offer made earlier as it stands.
    if (!trigger || !trigger->CanInteract()) return;
    _lastTrigger = trigger;
    _lastTriggerCollider = other;
    StartInteract();
}

void WeaponInteraction::OnTriggerExit(Collider& other) {
    // CanInteract is not asked here, so a character that lost the ability inside the zone still
    // ends the offer on leaving.
    if (!other.GetObject().Find<IInteractionTrigger>()) return;
    _lastTrigger = nullptr;
    _lastTriggerCollider = nullptr;
    StopInteract();
}

void WeaponInteraction::StartInteract() {
    _weaponInteractionButton->Show();
}

void WeaponInteraction::StopInteract() {
    _weaponInteractionButton->Hide();
}

void WeaponInteractionButton::Describe(Fields& fields) {
    InteractionButton::Describe(fields);
    fields.Required("showPoint", _showPoint);
    fields.Optional("showOffset", _showOffset);
    fields.Required("pickableWeapon", _pickableWeapon);
    fields.Required("weaponInteraction", _weaponInteraction);
}

void WeaponInteractionButton::LateUpdate() {
    // While it pops out it stays behind, instead of following the weapon into the hands.
    if (_able) _place = _showPoint->Position() + _showOffset;
    GetObject().SetPose(_place, 0);
}

void WeaponInteractionButton::Show() {
    _able = true;
    InteractionButton::Show();
}

void WeaponInteractionButton::Hide() {
    _able = false;
    InteractionButton::Hide();
}

float WeaponInteractionButton::KeyRank() const {
    return RankByNearness(_able, _pickableWeapon->GetObject(), _weaponInteraction->LastTriggerCollider());
}

void WeaponInteractionButton::OnClick() {
    // Hide clears _able, so a second click on the same offer stops here.
    if (!_able) return;
    Hide();
    const IInteractionTrigger* trigger = _weaponInteraction->LastTrigger();
    if (BaseCharacter* character = trigger ? trigger->GetBaseCharacter() : nullptr)
        character->PickUpWeapon(*_pickableWeapon);
}

}  // namespace tumbleyard::Sandbox
