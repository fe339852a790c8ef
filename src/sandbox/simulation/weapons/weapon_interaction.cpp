#include "sandbox/simulation/weapons/weapon_interaction.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/physics/physics.h"
#include "platform/ui/key_binding.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void WeaponInteraction::Describe(Fields& fields) {
    fields.Required("button", _weaponInteractionButton);
    fields.Optional("collider", _collider);
}

void WeaponInteraction::OnTriggerEnter(Collider& other) {
    auto* trigger = other.GetObject().Find<IInteractionTrigger>();
    if (!trigger || !trigger->CanInteract()) return;
    _lastTrigger = trigger;
    _lastTriggerCollider = other;
    StartInteract();
}

void WeaponInteraction::OnTriggerExit(Collider& other) {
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

void WeaponInteractionButton::Init() {
    InteractionButton::Init();
    _keys = GetObject().FindInChildren<KeyBinding>(Among::All);
}

void WeaponInteractionButton::LateUpdate() {
    // While it pops out it stays behind, instead of following the weapon into the hands.
    if (_able) {
        _place = _showPoint->Position() + _showOffset;
        if (_keys) _keys->SetEnabled(IsNearestOffer());
    }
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

bool WeaponInteractionButton::IsNearestOffer() {
    const Collider* trigger = _weaponInteraction->LastTriggerCollider();
    if (!trigger) return false;
    const Vec2 character = trigger->GetObject().Position();
    const auto gapOf = [&](const WeaponInteractionButton& button) {
        return SquaredLength(button._pickableWeapon->GetObject().Position() - character);
    };
    const float gap = gapOf(*this);
    // Every zone that offers a weapon to the trigger overlaps it.
    const Rect around = trigger->Bounds();
    Use<Physics>().OverlapBox(around.Centre(), around.Size(), 0, _zones, GameLayers::INTERACTION_MASK);
    const bool nearest = std::none_of(_zones.begin(), _zones.end(), [&](const Collider* zone) {
        const auto* offer = zone->GetObject().Find<WeaponInteraction>();
        if (!offer || offer == _weaponInteraction || offer->LastTriggerCollider() != trigger) return false;
        const WeaponInteractionButton& rival = offer->Button();
        if (!rival._able || !rival._pickableWeapon) return false;
        const float rivalGap = gapOf(rival);
        return rivalGap < gap || (rivalGap == gap && rival.GetObject().Id() < GetObject().Id());
    });
    _zones.clear();
    return nearest;
}

void WeaponInteractionButton::OnClick() {
    if (!_able) return;
    Hide();
    const IInteractionTrigger* trigger = _weaponInteraction->LastTrigger();
    if (BaseCharacter* character = trigger ? trigger->GetBaseCharacter() : nullptr)
        character->PickUpWeapon(*_pickableWeapon);
}

}  // namespace tumbleyard::Sandbox
