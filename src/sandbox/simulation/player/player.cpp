/*
 * Passes on the death of the controlled character: first the revive system gets its object and the
 * main body's position, then PlayerDieSignal is fired. Setup has to run before OnPlayerDie, which
 * uses both references.
 */
#include "sandbox/simulation/player/player.h"

#include "platform/inject/signal_bus.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void Player::Construct(SignalBus& signalBus, ReviveSystem& reviveSystem) {
    _signalBus = &signalBus;
    _reviveSystem = reviveSystem;
}

void Player::Setup(Object& mainBody, Character& character) {
    _mainBody = mainBody;
    _character = character;
}

void Player::OnPlayerDie() {
    _reviveSystem->Init(_character->GetObject(), _mainBody->Position());
    _signalBus->Fire<PlayerDieSignal>();
}

}  // namespace tumbleyard::Sandbox
