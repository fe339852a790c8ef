/*
 * Offers a vehicle's free seats to whoever enters its zone, and withdraws the offer when they
 * leave. The zone remembers the entrant and the collider that touched it; the buttons read the
 * collider to rank their keys and the entrant to know whom to seat. A click hands that entrant's
 * character and the button's own seat to the vehicle logic.
 */
#include "sandbox/simulation/vehicles/vehicle_interaction.h"

#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "sandbox/simulation/contracts/interaction.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

namespace tumbleyard::Sandbox {

void VehicleInteraction::Describe(Fields& fields) {
    fields.Required("vehicleInteractionButtons", _vehicleInteractionButtons);
    fields.Required("baseVehicleLogic", baseVehicleLogic);
}

void VehicleInteraction::OnTriggerEnter(Collider& other) {
    auto* trigger = other.GetObject().Find<IInteractionTrigger>();
    if (!trigger || !trigger->CanInteract() || !baseVehicleLogic->HaveFreePlace()) return;
    _lastTrigger = trigger;
    _lastTriggerCollider = other;
    for (VehicleInteractionButton* button : _vehicleInteractionButtons) button->Show();
}

void VehicleInteraction::OnTriggerExit(Collider& other) {
    if (!other.GetObject().Find<IInteractionTrigger>()) return;
    _lastTrigger = nullptr;
    _lastTriggerCollider = nullptr;
    for (VehicleInteractionButton* button : _vehicleInteractionButtons) button->Hide();
}

void VehicleInteractionButton::Describe(Fields& fields) {
    InteractionButton::Describe(fields);
    fields.Required("seatPoint", _seatPoint);
    fields.Required("vehicleInteraction", _vehicleInteraction);
    fields.Required("baseVehicleLogic", baseVehicleLogic);
}

void VehicleInteractionButton::Show() {
    // With one of two seats taken, OnTriggerEnter still calls both buttons, and this leaves only
    // the free one offered.
    if (_seatPoint->IsBusy()) return;
    _able = true;
    InteractionButton::Show();
}

void VehicleInteractionButton::Hide() {
    if (_seatPoint->IsBusy()) return;
    _able = false;
    InteractionButton::Hide();
}

float VehicleInteractionButton::KeyRank() const {
    return RankByNearness(_able, _seatPoint->GetObject(), _vehicleInteraction->LastTriggerCollider());
}

void VehicleInteractionButton::OnClick() {
    const IInteractionTrigger* trigger = _vehicleInteraction->LastTrigger();
    if (!_able || !trigger || _seatPoint->IsBusy()) return;
    // Hide returns early on a busy seat, so it has to come before the character is seated.
    Hide();
    baseVehicleLogic->SeatCharacter(*trigger->GetBaseCharacter(), *_seatPoint);
}

}  // namespace tumbleyard::Sandbox
