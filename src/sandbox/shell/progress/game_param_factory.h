#pragma once

#include <deque>
#include <vector>

#include "platform/inject/container.h"
#include "sandbox/shell/progress/game_param.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DataLoader;
struct GameParamData;

// The value that a parameter has for a new player. Fields: type, value.
struct ParamPreset {
    void Describe(Fields& fields);

    ParamType Type = ParamType::None;
    float Value = 0;
};

// Owns the player's parameters, which come from the snapshot or else from the start presets.
//
// Fields: startParams (must have Level, Experience and SoftValue).
class GameParamFactory : public Component, public IStartUp {
public:
    void Describe(Fields& fields) override;
    void Construct(DataLoader& dataLoader, SignalBus& signalBus);
    void Initialize() override;

    // A parameter that is missing or implausible takes its start preset.
    void LoadSaves(const GameParamData& saved);
    // Stays valid as long as the scene does.
    GameParam* GetParam(ParamType type);
    // Logs an error when there is one of that type already.
    void CreateParam(ParamType type, float value);

    Event<> OnParamsCreated;

private:
    void GenerateStartParams();
    bool HasPreset(ParamType type) const;
    void Save();

    std::vector<ParamPreset> _startParams;
    std::deque<GameParam> _gameParams;
    DataLoader* _dataLoader = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace tumbleyard::Sandbox
