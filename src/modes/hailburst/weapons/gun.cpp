/*
 * Each call to `TryShot` starts one routine for every muzzle group in `_shotPoints`, and the
 * routines spawn bullets from the pool over the following moments. All of them read the same
 * `_shot`, target and group list, which perks and `UpdateTarget` may change while a volley is
 * under way. `Update` separately keeps the animator's aim on the target.
 */
#include "modes/hailburst/weapons/gun.h"

#include <algorithm>

#include "modes/hailburst/hero/hero_views.h"
#include "modes/hailburst/weapons/bullet.h"
#include "modes/hailburst/weapons/flamethrower.h"
#include "modes/hailburst/weapons/shot_points.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void Gun::Describe(Fields& fields) {
    fields.Required("rotationPoint", _rotationPoint);
    fields.Required("normalShotsPoint", _normalShotsPoint);
    fields.Required("dualShotsPoint", _dualShotsPoint);
    fields.Required("afferentDirectionsShotsPoint", _afferentDirectionsShotsPoint);
    fields.Required("sideWinderShotPoint", _sideWinderShotPoint);
    fields.Required("flamethrower", _flamethrower);
    fields.Required("heroAnimator", _heroAnimator);
    fields.Required("targetBone", _targetBone);
}

// Adds the normal group to the list, so it should run once: a second call would fire that group
// twice per shot.
void Gun::Init(int damage) {
    SetDamage(damage);
    _shotPoints.push_back(_normalShotsPoint);
}

void Gun::Update() {
    // Without a target the aim stops and the bone stays where it was last put.
    if (!_target) return _heroAnimator->StopAim();
    _targetBone->SetPosition(_target->Position());
    _heroAnimator->StartAim();
}

void Gun::UpdateTarget(Object* target, Side side) {
    _target = target;
    _side = side;
    if (_isFlamethrower) _flamethrower->SetTarget(target);
}

void Gun::TryShot(BulletType type) {
    // The groups' delays run side by side, so a slow group doesn't hold up the others.
    for (const Ref<ShotPoints>& group : _shotPoints) StartRoutine(Shoot(group, type));
}

Routine Gun::Shoot(Ref<ShotPoints> group, BulletType type) {
    // The direction is fixed for the whole volley, while muzzle positions are read as each bullet
    // leaves. Facing left with the rotation point at 10 degrees gives 190, and a muzzle turned by
    // 15 fires at 205.
    const float direction = _rotationPoint->Rotation() + (_side == Side::Left ? 180.f : 0.f);
    for (const Ref<Object>& muzzle : group->Points()) {
        // The wait precedes every muzzle, the first included: three muzzles with a delay of 0.1
        // fire at about 0.1, 0.2 and 0.3 seconds.
        co_await Seconds(group->Delay());
        _heroAnimator->Shoot();
        // Set after the wait and just before the copy, since another volley of a different type
        // may have changed the shared traits meanwhile.
        _shot.isHoming = type == BulletType::Homing;
        Bullet& bullet = _bulletPool->Spawn();
        bullet.Init(_shot);
        bullet.SetTarget(_target);
        bullet.GetObject().SetPose(muzzle->Position(), direction + muzzle->LocalRotation());
    }
}

void Gun::FlamethrowerOn() {
    _isFlamethrower = true;
    _flamethrower->On();
}

void Gun::FlamethrowerOff() {
    _isFlamethrower = false;
    _flamethrower->Off();
}

void Gun::ExplosiveShotsOn(const ExplosiveShotData& data) {
    _shot.isExplosive = true;
    _shot.explosiveShotData = data;
}

// Removes one entry at most, and does nothing if the group isn't in the list.
void Gun::RemoveGroup(const ShotPoints* group) {
    if (const auto entry = std::find(_shotPoints.begin(), _shotPoints.end(), group); entry != _shotPoints.end())
        _shotPoints.erase(entry);
}

}  // namespace tumbleyard::Hailburst
