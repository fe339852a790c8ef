#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class PuppetMaster2D;

// One seat of a vehicle. Fields: seatPoint (where the hips of a seated puppet go).
class VehicleSeatPlace : public Component {
public:
    void Describe(Fields& fields) override;

    Object& SeatPoint() const { return *_seatPoint; }
    // The character is bound to the seat after `duration` seconds.
    void PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration);
    void RemoveCharacter(float duration);

    Event<VehicleSeatPlace&> OnRemoveCharacter;

private:
    Ref<Object> _seatPoint;
    Ref<BaseCharacter> _currentCharacter;
};

}  // namespace tumbleyard::Sandbox
