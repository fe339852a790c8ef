#pragma once

#include <vector>

#include "platform/content/content_event.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCharacter;
class BaseVehicleLogic;

// Marks the root of a location.
class Level : public Component {};

// The base of the parts of a location that turn what happens there into the scene's signals.
class LevelRule : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

protected:
    SignalBus* _signalBus = nullptr;
};

// Loses the location when the player's character dies.
class LoseOnDie : public LevelRule {
public:
    void Construct(SignalBus& signalBus);
    void Initialize();

    void OnPlayerDie();
};

// Loses the location when the player's vehicle is destroyed.
class LoseOnDestroyTransport : public LevelRule {
public:
    void Construct(SignalBus& signalBus);
    void Initialize();

    void OnCarDestroy();
};

// Names the vehicle that comes back with a revived player.
//
// Fields: lastVehicle (the one in the location), baseVehicleLogic (its template).
class SetReviveVehicle : public LevelRule {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<BaseVehicleLogic> _lastVehicle;
    Template<BaseVehicleLogic> _baseVehicleLogic;
};

// Ends the location on request, for debugging. Operations: Win, Lose.
class Cheats : public LevelRule {
public:
    void Describe(Fields& fields) override;

    void Win();
    void Lose();
};

// Acts when the last of some characters has died. Fields: baseCharacters, complete (see BoundCalls).
class OnAllKilled : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void OnCharacterDie(BaseCharacter& character);

private:
    std::vector<Ref<BaseCharacter>> _baseCharacters;
    BoundCalls _complete;
};

}  // namespace tumbleyard::Sandbox
