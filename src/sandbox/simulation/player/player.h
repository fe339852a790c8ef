#pragma once

#include "sandbox/simulation/character/base_unit.h"

namespace tumbleyard {
class SignalBus;
}

namespace tumbleyard::Sandbox {

class Character;
class ReviveSystem;

// Tells the scene of the death of the character that the player controls.
class Player : public BaseUnit {
public:
    void Construct(SignalBus& signalBus, ReviveSystem& reviveSystem);
    void Setup(Object& mainBody, Character& character);

    void OnPlayerDie();

private:
    Ref<Object> _mainBody;
    Ref<Character> _character;
    SignalBus* _signalBus = nullptr;
    Ref<ReviveSystem> _reviveSystem;
};

}  // namespace tumbleyard::Sandbox
