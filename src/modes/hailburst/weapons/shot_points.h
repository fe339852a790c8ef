#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// A group of muzzles, and the seconds that a gun waits before it fires from them.
class ShotPoints : public Component {
public:
    void Describe(Fields& fields) override;

    float Delay() const { return _delay; }
    const std::vector<Ref<Object>>& Points() const { return _points; }

private:
    float _delay = 0;
    std::vector<Ref<Object>> _points;
};

}  // namespace tumbleyard::Hailburst
