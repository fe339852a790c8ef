#pragma once

namespace tumbleyard::Hailburst {

// The value with that share of itself added. Of a whole number, the share is cut off toward zero.
template <class Number>
constexpr Number ChangedByPercent(Number value, float percent) {
    return value + static_cast<Number>(static_cast<float>(value) / 100 * percent);
}

}  // namespace tumbleyard::Hailburst
