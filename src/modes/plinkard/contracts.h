#pragma once

#include "platform/base/math.h"

namespace tumbleyard::Plinkard {

class RagdollEnemy;

// Something that bullets, blasts and falling bodies act on. Whatever is not one is plain scenery.
class IHittable {
public:
    virtual ~IHittable() = default;

    // How much of a bullet's hit budget one hit on it uses.
    virtual int DurabilityDecreaseCount() const = 0;
    // Whether a bullet bounces off it rather than passing through.
    virtual bool IsRicocheting() const = 0;
    virtual void GetHit(Vec2 velocity) = 0;
    // A hit that lands after a delay in game time, as a blast's does.
    virtual void DelayHit(float delay, Vec2 velocity) = 0;
};

// A unit that the aim line frightens.
class IFearfulUnit {
public:
    virtual ~IFearfulUnit() = default;

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayFearAnimation() = 0;
};

// A part of an enemy that is set up with it.
class IEnemyService {
public:
    virtual ~IEnemyService() = default;

    virtual void Initialize(RagdollEnemy& enemy) = 0;
};

}  // namespace tumbleyard::Plinkard
