/*
 * The gun's perks work in two ways: some add or remove a muzzle group in `_shotPoints`, and others
 * write to `_shot`, the traits copied into each bullet as it is spawned. A change of traits
 * therefore reaches bullets still to come, even later ones of a volley in progress, but none
 * already flying. `Construct` must supply the pool before the first shot, and `Init` the damage
 * and the normal group.
 */
#pragma once

#include <vector>

#include "modes/hailburst/hero/side.h"
#include "modes/hailburst/weapons/shot.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class BulletPool;
class FlamethrowerGun;
class HeroAnimator;
class ShotPoints;

// Fires the hero's bullets from every muzzle group that perks have switched on.
//
// `targetBone` is moved onto the target, for the rig to turn `rotationPoint` to; each muzzle adds its own local turn.
class Gun : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(BulletPool& bulletPool) { _bulletPool = &bulletPool; }

    void Init(int damage);
    void SetDamage(int damage) { _shot.damage = damage; }
    void UpdateTarget(Object* target, Side side);
    void TryShot(BulletType type);

    void FlamethrowerOn();
    void FlamethrowerOff();
    // Each call adds an entry, so switching a group on twice fires it twice per shot and takes two
    // calls of its Off method to undo.
    void StabBackOn() { _shotPoints.push_back(_afferentDirectionsShotsPoint); }
    void StabBackOff() { RemoveGroup(_afferentDirectionsShotsPoint); }
    void SideWinderShotOn() { _shotPoints.push_back(_sideWinderShotPoint); }
    void SideWinderShotOff() { RemoveGroup(_sideWinderShotPoint); }
    void DoubleBarreledShotgunOn() { _shotPoints.push_back(_dualShotsPoint); }
    void DoubleBarreledShotgunOff() { RemoveGroup(_dualShotsPoint); }
    void BoomerangOn() { _shot.isBoomerang = true; }
    void BoomerangOff() { _shot.isBoomerang = false; }
    // A negative count lets bullets carry on past walls without turning or being used up.
    void InflatableWallsOn(int count) { _shot.countCollisions = count; }
    void InflatableWallsOff() { _shot.countCollisions = 0; }
    // The count is of enemies flown on from, so a bullet can strike one more than this.
    void HugeShotsOn(int count) { _shot.countHugeShots = count; }
    void HugeShotsOff() { _shot.countHugeShots = 0; }
    void ExplosiveShotsOn(const ExplosiveShotData& data);
    // The explosion's data stays behind, but bullets read it only while the flag is set.
    void ExplosiveShotsOff() { _shot.isExplosive = false; }

    const std::vector<Ref<ShotPoints>>& GetShotPoints() const { return _shotPoints; }

private:
    void Update() override;
    // The group is taken by value because the routine reads it after its waits, when a perk may
    // have erased the list's entry.
    Routine Shoot(Ref<ShotPoints> group, BulletType type);
    void RemoveGroup(const ShotPoints* group);

    Ref<Object> _rotationPoint;
    Ref<ShotPoints> _normalShotsPoint;
    Ref<ShotPoints> _dualShotsPoint;
    Ref<ShotPoints> _afferentDirectionsShotsPoint;
    Ref<ShotPoints> _sideWinderShotPoint;
    Ref<FlamethrowerGun> _flamethrower;
    Ref<HeroAnimator> _heroAnimator;
    Ref<Object> _targetBone;

    BulletPool* _bulletPool = nullptr;
    // Holds the active groups in the order they were switched on, with a repeated one listed
    // again.
    std::vector<Ref<ShotPoints>> _shotPoints;
    ShotTraits _shot;
    bool _isFlamethrower = false;
    Side _side = Side::Right;
    // Null while there is nothing to aim at; shots are still fired then, with no target to home
    // on.
    Ref<Object> _target;
};

}  // namespace tumbleyard::Hailburst
