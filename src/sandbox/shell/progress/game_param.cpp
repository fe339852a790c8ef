#include "sandbox/shell/progress/game_param.h"

#include "platform/base/math.h"

namespace tumbleyard::Sandbox {

namespace {

// Up to here a float still counts in ones, which levelling up relies on.
constexpr float kMostProgress = 1e6f;
// Still fits an int.
constexpr float kMostCurrency = 2e9f;

}  // namespace

int GameParam::ValueInt() const {
    return static_cast<int>(std::ceil(Clamp(_value, -kMostCurrency, kMostCurrency)));
}

bool GameParam::IsPlausible() const {
    switch (_type) {
        case ParamType::Level: return _value >= 1 && _value <= kMostProgress;
        case ParamType::Experience: return _value >= 0 && _value <= kMostProgress;
        case ParamType::SoftValue:
        case ParamType::HardValue: return _value >= 0 && _value <= kMostCurrency;
        default: return false;
    }
}

void GameParam::SetValue(float value) {
    _value = value;
    OnValueChange.Raise();
}

}  // namespace tumbleyard::Sandbox
