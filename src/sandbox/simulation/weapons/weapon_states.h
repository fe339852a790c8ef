#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard {
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class WeaponInteraction;

// A weapon that lies free: it offers itself to be picked up, and characters walk over it.
class WeaponDropState : public State {
public:
    WeaponDropState(WeaponInteraction* weaponInteraction, std::vector<Ref<Object>> changeLayerToDamage);

    void Enter() override { SetFree(true); }
    void Exit() override { SetFree(false); }

private:
    void SetFree(bool free) const;

    Ref<WeaponInteraction> _weaponInteraction;
    std::vector<Ref<Object>> _changeLayerToDamage;
};

// A weapon in a character's hands.
class WeaponPickUpState : public State {};

// A weapon that is stuck in something.
class StuckState : public State {};

}  // namespace tumbleyard::Sandbox
