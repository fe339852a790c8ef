#pragma once

#include <stdexcept>

#include "sandbox/simulation/contracts/i_input_listener.h"

namespace tumbleyard::Sandbox {

// A listener with no character behind it: it ignores steering, and throws when it is asked about weapons.
class NoInputListener : public IInputListener {
public:
    PickableWeapon* GetPickableWeapon() const override { ThrowNotImplemented(); }
    Event<BaseCharacter&>& OnDie() override { return _onDie; }
    Event<PickableWeapon*>& OnChangeWeapon() override { return _onChangeWeapon; }
    Event<IVehicle*>& OnChangeVehicle() override { return _onChangeVehicle; }
    void MakeOneAttack() override { ThrowNotImplemented(); }
    void DropWeapon() override { ThrowNotImplemented(); }

private:
    [[noreturn]] static void ThrowNotImplemented() { throw std::logic_error("Not implemented without a character"); }

    Event<BaseCharacter&> _onDie;
    Event<PickableWeapon*> _onChangeWeapon;
    Event<IVehicle*> _onChangeVehicle;
};

}  // namespace tumbleyard::Sandbox
