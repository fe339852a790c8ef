/*
 * Keeps a value that is capped on healing and floored at 0 on damage, and reports when damage
 * brings it to 0.
 */
#pragma once

#include <algorithm>

#include "platform/scene/event.h"

namespace tumbleyard::Hailburst {

// The hero's hit points, between 0 and a limit.
class Health {
public:
    explicit Health(float initialValue = 0) : _initialValue(initialValue), _value(initialValue) {}

    float Value() const { return _value; }
    void Reload() { _value = _initialValue; }
    void Increase(float amount) { _value = std::min(_value + amount, _initialValue); }
    void Reduce(float amount) {
        // With 5 left, a hit of 8 gives 0 and not -3, so the comparison below is exact.
        _value = std::max(_value - amount, 0.f);
        if (_value == 0) OnDead.Raise();
    }
    void SetLimit(float limit) {
        _initialValue = limit;
        // A higher limit does not heal: 80 of 100 becomes 80 of 120, while a limit of 60 cuts it
        // to 60.
        _value = std::min(_value, limit);
    }

    Event<> OnDead;

private:
    float _initialValue;
    float _value;
};

}  // namespace tumbleyard::Hailburst
