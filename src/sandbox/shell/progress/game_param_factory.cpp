#include "sandbox/shell/progress/game_param_factory.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void ParamPreset::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("value", Value);
    fields.Check("value", GameParam(Type, Value).IsPlausible(), "is out of range for its type");
}

void GameParamFactory::Describe(Fields& fields) {
    fields.Required("startParams", _startParams);
    fields.Check("startParams",
                 HasPreset(ParamType::Level) && HasPreset(ParamType::Experience) && HasPreset(ParamType::SoftValue),
                 "must have Level, Experience and SoftValue");
}

void GameParamFactory::Construct(DataLoader& dataLoader, SignalBus& signalBus) {
    _dataLoader = &dataLoader;
    _signalBus = &signalBus;
}

void GameParamFactory::Initialize() {
    _signalBus->Subscribe<SaveSignal>(this, &GameParamFactory::Save);
    LoadSaves(_dataLoader->GetSnapshot().GameParamData);
}

// The start presets come first, so that a stored value that cannot be used leaves its preset in place.
void GameParamFactory::LoadSaves(const GameParamData& saved) {
    GenerateStartParams();
    // Backwards, so that of two of a type the first counts.
    for (auto stored = saved.GameParams.rbegin(); stored != saved.GameParams.rend(); ++stored) {
        if (!stored->IsPlausible()) continue;
        if (GameParam* param = GetParam(stored->Type())) {
            param->SetValue(stored->Value());
        } else {
            CreateParam(stored->Type(), stored->Value());
        }
    }
    OnParamsCreated.Raise();
}

void GameParamFactory::GenerateStartParams() {
    _gameParams.clear();
    for (const ParamPreset& preset : _startParams) CreateParam(preset.Type, preset.Value);
}

GameParam* GameParamFactory::GetParam(ParamType type) {
    for (GameParam& param : _gameParams)
        if (param.Type() == type) return &param;
    return nullptr;
}

void GameParamFactory::CreateParam(ParamType type, float value) {
    if (GetParam(type)) {
        Log::Error(fmt::format("Param.GameParam type of {} already created", NameOf(type)));
        return;
    }
    _gameParams.emplace_back(type, value);
}

bool GameParamFactory::HasPreset(ParamType type) const {
    return std::any_of(_startParams.begin(), _startParams.end(),
                       [type](const ParamPreset& preset) { return preset.Type == type; });
}

void GameParamFactory::Save() {
    _dataLoader->SaveGameParam({_gameParams.begin(), _gameParams.end()});
}

}  // namespace tumbleyard::Sandbox
