#pragma once

#include <optional>

#include "platform/inject/container.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCharacter;

// Keeps the best checkpoint reached, and brings a dead player and the vehicle back there. Fields: prefab (the player).
class ReviveSystem : public Component, public IStartUp {
public:
    static constexpr float UP_POSITION = 3;
    // Real seconds.
    static constexpr float SPAWN_DELAY = 1;

    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Initialize() override;

    // Remembers who died, and where its main body was: without a checkpoint, that is where it comes back.
    void Init(Object& player, Vec2 playerPosition) {
        _player = player;
        _playerPosition = playerPosition;
    }
    bool HaveCheckPoint() const { return _lastCheckPoint.has_value(); }
    // Acts after SPAWN_DELAY, and then raises ReviveSignal.
    void Revive();

private:
    void OnCheckPoint(const CheckPointSignal& signal);
    void OnReviveVehicle(const ReviveVehicleSignal& signal);
    void Respawn();

    Template<BaseCharacter> _prefab;
    Ref<BaseVehicleLogic> _lastVehicle;
    Template<BaseVehicleLogic> _vehiclePrefab;
    std::optional<CheckPointSignal> _lastCheckPoint;
    Ref<Object> _player;
    Vec2 _playerPosition;
    SignalBus* _signalBus = nullptr;
};

}  // namespace tumbleyard::Sandbox
