/*
 * Holds a table of flight directions and an index to the current one. The derived constructors
 * fill the table; a random draw or a rebound then moves the index and returns the entry.
 */
#include "modes/hailburst/ai/fly_data.h"

namespace tumbleyard::Hailburst {

using enum DirectionDataVariants;

const DirectionData& FlyData::GetRandomDirection(RandomSource& random) {
    // The table must not be empty here. The same direction may be drawn twice running.
    _current = random.Index(_directionDatas.size());
    return _directionDatas[_current];
}

const DirectionData& FlyData::GetReboundDirection() {
    // Copied before the loop moves the index. In FlyDiagonal, RightUp at 0 asks for LeftDown,
    // found at 3, so (-1, -1) is returned.
    const DirectionDataVariants rebound = _directionDatas[_current].ReboundDirectionVariants;
    for (size_t i = 0; i < _directionDatas.size(); ++i)
        if (_directionDatas[i].Variant == rebound) _current = i;
    return _directionDatas[_current];
}

void FlyData::SetNewDirectionDatas(DirectionDataVariants variant, DirectionDataVariants rebound, Vec2 value) {
    _directionDatas.push_back({variant, rebound, value});
}

FlyDiagonal::FlyDiagonal() {
    SetNewDirectionDatas(RightUp, LeftDown, {1, 1});
    SetNewDirectionDatas(RightDown, LeftUp, {1, -1});
    SetNewDirectionDatas(LeftUp, RightDown, {-1, 1});
    SetNewDirectionDatas(LeftDown, RightUp, {-1, -1});
}

FlyVerticalHorizontal::FlyVerticalHorizontal() {
    SetNewDirectionDatas(Right, Left, {1, 0});
    SetNewDirectionDatas(Left, Right, {-1, 0});
    SetNewDirectionDatas(Up, Down, {0, 1});
    SetNewDirectionDatas(Down, Up, {0, -1});
}

}  // namespace tumbleyard::Hailburst
