#pragma once

#include <vector>

#include "modes/plinkard/obstacles/obstacle_service.h"
#include "modes/plinkard/obstacles/obstacle_types.h"

namespace tumbleyard::Plinkard {

// The piece of a MovingPlatform that travels.
class MovingPart : public Component {
public:
    void SetPosition(Vec2 position) { GetObject().SetPosition(position); }
    void Translate(Vec2 delta) { SetPosition(GetObject().Position() + delta); }
};

// A waypoint of a MovingPlatform.
class MovingPoint : public Component {};

// Takes the MovingPart below it from each MovingPoint below it to the next.
//
// Fields: type (Cycle or PingPong), speed (0 to 3), delayOnPoint (0 to 5 seconds).
class MovingPlatform : public ObstacleBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Update() override;

private:
    static constexpr float kArrivalDistance = 0.1f;

    bool HasEnoughPoints() const;
    void ChooseNextPoint();

    MovingType _type{};
    float _speed = 0;
    float _delayOnPoint = 0;
    float _timer = 0;
    Ref<MovingPart> _movingPart;
    std::vector<Ref<MovingPoint>> _points;
    int _pointIndex = 0;
    int _addition = 1;
};

}  // namespace tumbleyard::Plinkard
