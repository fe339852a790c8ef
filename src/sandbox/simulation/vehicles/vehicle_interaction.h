#pragma once

#include "platform/physics/contact.h"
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

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<VehicleInteractionButton>> _vehicleInteractionButtons;
    Ref<BaseVehicleLogic> baseVehicleLogic;
    Ref<IInteractionTrigger> _lastTrigger;
};

// The button over one seat. Fields: seatPoint (the seat), vehicleInteraction, baseVehicleLogic, and its base's.
class VehicleInteractionButton : public InteractionButton {
public:
    void Describe(Fields& fields) override;

    // Both do nothing while the seat is busy.
    void Show() override;
    void Hide() override;

private:
    void OnClick() override;

    Ref<VehicleSeatPlace> _seatPoint;
    Ref<VehicleInteraction> _vehicleInteraction;
    Ref<BaseVehicleLogic> baseVehicleLogic;
    bool _able = false;
};

}  // namespace tumbleyard::Sandbox
