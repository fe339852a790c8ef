#pragma once

#include "platform/base/math.h"
#include "platform/content/data_asset.h"

namespace tumbleyard::Sandbox {

// Content writes the fields of these with a small first letter. A Vec2 holds the least and the most.

// What the tuning of every state has: how fast the movement input builds up, a second, and how far.
class AIInputConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    float InputSpeed = 1;
    float InputLimit = 1;
};

// How a zombie strolls and rests.
class AIWanderConfig : public AIInputConfig {
public:
    void Describe(Fields& fields) override;

    Vec2 WalkDistance;
    Vec2 SleepTime;
    float StopDistance = 0;
    // It gives a walk up when it has hardly moved for this long.
    float StuckTime = 0;
    float SlowDownDuration = 0;
};

// How a zombie gives chase.
class AIMoveTowardTargetConfig : public AIInputConfig {
public:
    void Describe(Fields& fields) override;

    float DistanceToFollowTarget = 0;
};

// How a zombie fights. Angles are in degrees from the direction to the target.
class AIAttackConfig : public AIInputConfig {
public:
    void Describe(Fields& fields) override;

    // From the target's edge.
    float AttackDistance = 0;
    // From the target's middle.
    float BackStepDistance = 0;
    float StopAttackOffset = 0;
    Vec2 SwingAngle;
    float SwingSpeed = 0;
    float PunchSpeed = 0;
};

}  // namespace tumbleyard::Sandbox
