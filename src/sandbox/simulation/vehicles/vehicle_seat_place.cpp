#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/character/base_character.h"

namespace tumbleyard::Sandbox {

void VehicleSeatPlace::Describe(Fields& fields) {
    fields.Required("seatPoint", _seatPoint);
}

void VehicleSeatPlace::PlaceCharacter(BaseCharacter& character, PuppetMaster2D&, float) {
    _currentCharacter = character;
}

void VehicleSeatPlace::RemoveCharacter(float) {
    if (_currentCharacter) _currentCharacter->SetBoneDefaultLimits();
    _currentCharacter = nullptr;
    OnRemoveCharacter.Raise(*this);
}

}  // namespace tumbleyard::Sandbox
