/*
 * Translates deaths, a destroyed vehicle and debug requests into signals on the bus that LevelRule
 * stores. The two losing rules subscribe as part of Construct, while OnAllKilled hooks straight
 * into its characters in Start and needs no bus. The rules only fire or invoke, and what follows
 * is up to the listeners.
 */
#include "sandbox/shell/rules/level_rules.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"

namespace tumbleyard::Sandbox {

void LoseOnDie::Construct(SignalBus& signalBus) {
    // The base call stores the bus that Initialize subscribes through; in the other order
    // _signalBus would still be null.
    LevelRule::Construct(signalBus);
    Initialize();
}

void LoseOnDie::Initialize() {
    _signalBus->Subscribe<PlayerDieSignal>(this, &LoseOnDie::OnPlayerDie);
}

void LoseOnDie::OnPlayerDie() {
    _signalBus->Fire<LoseSignal>();
}

void LoseOnDestroyTransport::Construct(SignalBus& signalBus) {
    LevelRule::Construct(signalBus);
    Initialize();
}

void LoseOnDestroyTransport::Initialize() {
    _signalBus->Subscribe<CarDestroySignal>(this, &LoseOnDestroyTransport::OnCarDestroy);
}

void LoseOnDestroyTransport::OnCarDestroy() {
    _signalBus->Fire<LoseSignal>();
}

void SetReviveVehicle::Describe(Fields& fields) {
    fields.Required("lastVehicle", _lastVehicle);
    fields.Required("baseVehicleLogic", _baseVehicleLogic);
}

void SetReviveVehicle::Start() {
    _signalBus->Fire(ReviveVehicleSignal{_baseVehicleLogic, _lastVehicle});
}

void Cheats::Describe(Fields& fields) {
    fields.Operation("Win", &Cheats::Win);
    fields.Operation("Lose", &Cheats::Lose);
}

void Cheats::Win() {
    _signalBus->Fire<WinSignal>();
}

void Cheats::Lose() {
    _signalBus->Fire<LoseSignal>();
}

void OnAllKilled::Describe(Fields& fields) {
    fields.Required("baseCharacters", _baseCharacters);
    fields.Required("complete", _complete);
}

void OnAllKilled::Start() {
    for (const auto& character : _baseCharacters) character->OnDie().Add(this, &OnAllKilled::OnCharacterDie);
}

void OnAllKilled::OnCharacterDie(BaseCharacter& character) {
    character.OnDie().Remove(this);
    // With three characters listed, the first two deaths leave two and then one, and the third
    // empties the list and invokes _complete. A list that is empty from the start adds no
    // handlers, so nothing is invoked.
    std::erase_if(_baseCharacters, [&](const BaseCharacter* listed) { return listed == &character; });
    if (_baseCharacters.empty()) _complete.Invoke();
}

}  // namespace tumbleyard::Sandbox
