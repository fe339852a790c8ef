/*
 * Moves a part from point to point, resting at each one if a delay is set. Update travels, waits
 * or picks the next target, one of the three in a frame, and ChooseNextPoint either wraps round or
 * turns back at the ends. The check on loading ensures the points that Initialize and Update rely
 * on.
 */
#include "modes/plinkard/obstacles/moving_platform.h"

#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void MovingPlatform::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("speed", _speed);
    fields.Optional("delayOnPoint", _delayOnPoint);
    fields.Check("speed", _speed >= 0 && _speed <= 3, "must be from 0 to 3");
    fields.Check("delayOnPoint", _delayOnPoint >= 0 && _delayOnPoint <= 5, "must be from 0 to 5");
    fields.CheckLoaded(
        "type", [this] { return HasEnoughPoints(); }, "needs a MovingPoint below it, and two for PingPong");
}

bool MovingPlatform::HasEnoughPoints() const {
    // Going back and forth needs two points: with one, ChooseNextPoint would step to index 1 and
    // at() would throw.
    return GetObject().FindAllInChildren<MovingPoint>().size() >= (_type == MovingType::PingPong ? 2 : 1);
}

void MovingPlatform::Initialize() {
    const auto points = GetObject().FindAllInChildren<MovingPoint>();
    _points.assign(points.begin(), points.end());
    _movingPart = GetObject().FindInChildren<MovingPart>();
    _addition = 1;
    _pointIndex = 0;
    // Starts on the first point, so the first Update already counts as an arrival and the rest
    // there comes before any travel.
    _movingPart->SetPosition(_points.front()->GetObject().Position());
}

void MovingPlatform::Update() {
    const Vec2 way = _points.at(_pointIndex)->GetObject().Position() - _movingPart->GetObject().Position();
    if (Length(way) > kArrivalDistance) {
        _movingPart->Translate(Normalized(way) * _speed * Time().Delta());
    } else if (_delayOnPoint > _timer) {
        // The timer counts up to the delay. With a delay of 0 this branch is skipped, and the next
        // point is chosen in the frame of arrival.
        _timer += Time().Delta();
    } else {
        _timer = 0;
        ChooseNextPoint();
    }
}

void MovingPlatform::ChooseNextPoint() {
    const int last = static_cast<int>(_points.size()) - 1;
    if (_type == MovingType::Cycle) {
        _pointIndex = _pointIndex == last ? 0 : _pointIndex + 1;
        return;
    }
    // Turns round at either end before stepping: three points are visited as 0, 1, 2, 1, 0, 1.
    if (_pointIndex == last) _addition = -1;
    if (_pointIndex == 0) _addition = 1;
    _pointIndex += _addition;
}

}  // namespace tumbleyard::Plinkard
