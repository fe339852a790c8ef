#pragma once

#include "platform/physics/contact.h"
#include "platform/ui/pointer_listeners.h"
#include "sandbox/simulation/controls/interaction_button.h"

namespace tumbleyard::Sandbox {

class BaseVehicleLogic;
class IInteractionTrigger;
class VehicleInteractionButton;
class VehicleSeatPlace;

// The zone round a vehicle in which the player is offered its free seats.
//
// Fields: vehicleInteractionButtons, baseVehicleLogic.
class VehicleInteraction : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;

    // None while nobody who can get in is in the zone.
    IInteractionTrigger* LastTrigger() const { return _lastTrigger; }
    Collider* LastTriggerCollider() const { return _lastTriggerCollider; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<VehicleInteractionButton>> _vehicleInteractionButtons;
    Ref<BaseVehicleLogic> baseVehicleLogic;
    Ref<IInteractionTrigger> _lastTrigger;
    Ref<Collider> _lastTriggerCollider;
};

// The button over one seat. The seat buttons' keys are one group, ranked by how near each seat is to the one offered
// it, so that one press gets into one seat of the nearest vehicle, however many are parked round the player.
//
// Fields: seatPoint (the seat), vehicleInteraction, baseVehicleLogic, and its base's.
class VehicleInteractionButton : public InteractionButton, public KeyRankListener {
public:
    void Describe(Fields& fields) override;

    // Both do nothing while the seat is busy.
    void Show() override;
    void Hide() override;
    float KeyRank() const override;

private:
    void OnClick() override;

    Ref<VehicleSeatPlace> _seatPoint;
    Ref<VehicleInteraction> _vehicleInteraction;
    Ref<BaseVehicleLogic> baseVehicleLogic;
    bool _able = false;
};

}  // namespace tumbleyard::Sandbox
