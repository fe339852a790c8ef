#pragma once

namespace tumbleyard::Hailburst {

// Shared thresholds of the hero's rules.
struct Constants {
    // Below this, a stick's deflection or a vertical speed counts as none.
    static constexpr float Epsilon = 0.001f;
};

}  // namespace tumbleyard::Hailburst
