#pragma once

#include "platform/scene/event.h"

namespace tumbleyard::Sandbox {

// The numbers are stored in the snapshot.
enum class ParamType { None, Level, Experience, SoftValue, HardValue };

// One number of the player's progress, such as the level or a balance.
class GameParam {
public:
    GameParam(ParamType type, float value) : _type(type), _value(value) {}

    ParamType Type() const { return _type; }
    float Value() const { return _value; }
    // Rounded up.
    int ValueInt() const;
    // False for a value that no play could have led to.
    bool IsPlausible() const;

    void ChangeValue(float change) { SetValue(_value + change); }
    void ChangeValue(int change) { ChangeValue(static_cast<float>(change)); }
    void SetValue(float value);
    void SetValue(int value) { SetValue(static_cast<float>(value)); }

    Event<> OnValueChange;

private:
    ParamType _type;
    float _value;
};

}  // namespace tumbleyard::Sandbox
