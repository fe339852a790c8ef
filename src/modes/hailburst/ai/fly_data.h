#pragma once

#include <vector>

#include "modes/hailburst/hero/side.h"
#include "platform/base/math.h"
#include "platform/base/random.h"

namespace tumbleyard::Hailburst {

enum class DirectionDataVariants { Right, Left, Down, Up, RightUp, LeftUp, RightDown, LeftDown };
enum class EnemyFlightDirections { Diagonals, VerticalHorizontal };

// One way to fly, and the way that leads back.
struct DirectionData {
    Side GetSide() const {
        return DirectionValue.x == -1 ? Side::Left : DirectionValue.x == 1 ? Side::Right : Side::None;
    }

    DirectionDataVariants Variant;
    DirectionDataVariants ReboundDirectionVariants;
    Vec2 DirectionValue;
};

// The ways that a flier may take, and the one it is on.
class FlyData {
public:
    virtual ~FlyData() = default;

    const DirectionData& GetRandomDirection(RandomSource& random);
    const DirectionData& GetReboundDirection();

protected:
    FlyData() = default;
    void SetNewDirectionDatas(DirectionDataVariants variant, DirectionDataVariants rebound, Vec2 value);

private:
    std::vector<DirectionData> _directionDatas;
    size_t _current = 0;
};

// The four diagonals.
class FlyDiagonal : public FlyData {
public:
    FlyDiagonal();
};

// Right, left, up and down.
class FlyVerticalHorizontal : public FlyData {
public:
    FlyVerticalHorizontal();
};

}  // namespace tumbleyard::Hailburst
