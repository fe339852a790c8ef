/*
 * Listens for checkpoints and vehicles while the player is alive, and uses the latest of them at a
 * revival. Init must name the dead player before Revive, which waits and then replaces player and
 * vehicle with fresh ones from their prefabs.
 */
#include "sandbox/shell/flow/revive_system.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/tween/tween.h"
#include "sandbox/shell/flow/flow_signals.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/player/controll_interlayer.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"

namespace tumbleyard::Sandbox {

void ReviveSystem::Describe(Fields& fields) {
    fields.Required("prefab", _prefab);
}

void ReviveSystem::Initialize() {
    _signalBus->Subscribe<CheckPointSignal>(this, &ReviveSystem::OnCheckPoint);
    _signalBus->Subscribe<ReviveVehicleSignal>(this, &ReviveSystem::OnReviveVehicle);
}

void ReviveSystem::OnCheckPoint(const CheckPointSignal& signal) {
    // An equal priority replaces the old checkpoint, a lower one does not: after 2, 1 and 2, the
    // third is kept.
    if (!_lastCheckPoint || signal.Priority >= _lastCheckPoint->Priority) _lastCheckPoint = signal;
}

void ReviveSystem::OnReviveVehicle(const ReviveVehicleSignal& signal) {
    _vehiclePrefab = signal.BaseVehicle;
    _lastVehicle = signal.LastVehicle;
}

void ReviveSystem::Revive() {
    DelayedCall(this, SPAWN_DELAY, [this] { Respawn(); });
}

void ReviveSystem::Respawn() {
    Container& container = DIContainerRef::GetContainer();
    const Vec2 point = _lastCheckPoint ? _lastCheckPoint->Point->Position() : _playerPosition;
    // Both start upright and 3 units above the point, so they drop onto it.
    const Placement placement{.position = point + Vec2(0, UP_POSITION), .rotation = 0.f};

    // The old player is removed at once, before the new one is made on what may be the same spot.
    if (_player) _player->DestroyNow();
    Object& player = container.Instantiate(_prefab.Root(), placement);
    player.FindInChildren<ControllInterlayer>()->StartControll();
    // Without a vehicle prefab from a signal, only the player returns.
    if (_vehiclePrefab) {
        if (_lastVehicle) _lastVehicle->GetObject().DestroyNow();
        // Kept, so that the next revival removes this vehicle and not the one before.
        _lastVehicle = container.Instantiate(_vehiclePrefab, placement);
        // Both come down on the same spot: the vehicle is not to land on its rider.
        if (auto* character = player.FindInChildren<BaseCharacter>()) _lastVehicle->LetThrough(*character);
    }
    // Raised last, when the new player and vehicle are both in place.
    _signalBus->Fire<ReviveSignal>();
}

}  // namespace tumbleyard::Sandbox
