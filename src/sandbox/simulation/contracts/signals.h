#pragma once

#include "platform/content/template.h"
#include "platform/scene/ref.h"

namespace tumbleyard::Sandbox {

class BaseVehicleLogic;

// What travels on the scene's signal bus.

struct WinSignal {};
struct LoseSignal {};
struct PlayerDieSignal {};
struct CarDestroySignal {};
// Asks everyone to put their state into the snapshot, which is about to be written.
struct SaveSignal {};

struct CheckPointSignal {
    int Priority = 0;
    Ref<Object> Point;
};

// Names the vehicle to bring back with a revived player: its template, and the copy that is in the scene.
struct ReviveVehicleSignal {
    Template<BaseVehicleLogic> BaseVehicle;
    Ref<BaseVehicleLogic> LastVehicle;
};

}  // namespace tumbleyard::Sandbox
