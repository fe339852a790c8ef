#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "sandbox/simulation/contracts/interaction.h"
#include "sandbox/simulation/controls/interaction_button.h"

namespace tumbleyard {
class KeyBinding;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PickableWeapon;
class WeaponInteractionButton;

// The zone around a weapon in which a character is offered it. Fields: button, collider.
class WeaponInteraction : public Component, public IInteractable, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartInteract();
    void StopInteract();
    Collider* GetCollider() const { return _collider; }
    IInteractionTrigger* LastTrigger() const { return _lastTrigger; }
    Collider* LastTriggerCollider() const { return _lastTriggerCollider; }
    WeaponInteractionButton& Button() const { return *_weaponInteractionButton; }

private:
    Ref<WeaponInteractionButton> _weaponInteractionButton;
    Ref<Collider> _collider;
    Ref<IInteractionTrigger> _lastTrigger;
    Ref<Collider> _lastTriggerCollider;
};

// The button that pops up over a weapon and hands it to the character beside it. Its keys press it only while it is the
// button of the weapon nearest that character among those offered to it, so that one press is one tap on one button.
//
// Fields: showPoint, showOffset (in the world), pickableWeapon, weaponInteraction, and its base's.
class WeaponInteractionButton : public InteractionButton {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void Show() override;
    void Hide() override;

private:
    void Init() override;
    void OnClick() override;
    bool IsNearestOffer();

    Ref<Object> _showPoint;
    Vec2 _showOffset;
    Ref<PickableWeapon> _pickableWeapon;
    Ref<WeaponInteraction> _weaponInteraction;
    Vec2 _place;
    bool _able = false;
    Ref<KeyBinding> _keys;
    // Kept only for its room; emptied after each use.
    std::vector<Collider*> _zones;
};

}  // namespace tumbleyard::Sandbox
