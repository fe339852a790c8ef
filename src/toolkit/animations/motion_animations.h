#pragma once

#include "toolkit/animations/d_animation.h"

namespace tumbleyard::Nox {

enum class Axis { X = 1, Y = 2, Z = 4 };

// An animation that can head for a point, or with randomness for a point of a box.
//
// Fields: endPoint, endPoint2 (the box's other corner).
class EndPointAnimation : public DAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Vec3 DrawEndPoint() const;

    Vec3 _endPoint;
    Vec3 _endPoint2;
};

// Moves its target to `to` on one axis, or to an end point.
//
// Fields: axis (X), isEndPointModee, isHalf (it first steps back by the destination).
class MovementAnimation : public EndPointAnimation {
public:
    void Describe(Fields& fields) override;
    DAnimation& SetEndPoint(Vec3 endPoint) override;

private:
    Tween CreateTween() override;
    void OnBeforeFirstPlayAndInit() override;
    Vec3 Destination();

    Axis _axis = Axis::X;
    bool _isHalf = false;
    bool isEndPointModee = false;
    std::optional<Vec3> _calculatedDestination;
    bool _isCustomDestination = false;
};

// Turns its target to the angles of an end point, or to `to` about one axis, also beyond a full turn.
//
// Fields: axis (Z), isEndPointMode (true).
class RotateAnimation : public EndPointAnimation {
public:
    void Describe(Fields& fields) override;
    DAnimation& SetEndPoint(Vec3 endPoint) override;

private:
    Tween CreateTween() override;

    Axis _axis = Axis::Z;
    bool isEndPointMode = true;
    Vec3 _calculatedDestination;
    bool _isCustomDestination = false;
};

// Hops its target to an end point.
//
// Fields: power (the height of a hop, 1), steps (how many, 1), and with randomness powerRange and stepsRange.
class JumpAnimation : public EndPointAnimation {
public:
    void Describe(Fields& fields) override;
    DAnimation& SetEndPoint(Vec3 endPoint) override;

    Vec2 Power() const { return RangeOf(power, _power); }
    Vec2 Steps() const { return RangeOf(static_cast<float>(steps), _steps); }

private:
    Tween CreateTween() override;

    float power = 1;
    Vec2 _power{1};
    int steps = 1;
    Vec2 _steps{1};
    bool _isCustomEndPoint = false;
};

}  // namespace tumbleyard::Nox
