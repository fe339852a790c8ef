#pragma once

#include "platform/physics/contact.h"
#include "platform/ui/pointer_listeners.h"
#include "sandbox/simulation/contracts/interaction.h"
#include "sandbox/simulation/controls/interaction_button.h"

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

// The button that pops up over a weapon and hands it to the character beside it. The pick-up buttons' keys are one
// group, ranked by how near each weapon lies to the character it is offered to, so that one press of the key is one tap
// on the nearest weapon's button, whatever is drawn over it.
//
// Fields: showPoint, showOffset (in the world), pickableWeapon, weaponInteraction, and its base's.
class WeaponInteractionButton : public InteractionButton, public KeyRankListener {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void Show() override;
    void Hide() override;
    float KeyRank() const override;

private:
    void OnClick() override;

    Ref<Object> _showPoint;
    Vec2 _showOffset;
    Ref<PickableWeapon> _pickableWeapon;
    Ref<WeaponInteraction> _weaponInteraction;
    Vec2 _place;
    bool _able = false;
};

}  // namespace tumbleyard::Sandbox
