#pragma once

#include "platform/content/template.h"
#include "sandbox/simulation/guns/range_pickable_weapon.h"

namespace tumbleyard::Sandbox {

class PuzzleBullet;

// The gun of a puzzle level. Holding the attack only shows its laser; each one-shot command fires once, a single
// bullet or a fan of five pellets, while CanShoot holds.
//
// Fields: shootStart and shootEnd (the barrel line, pointing the way it shoots), laserAim, bullet, damage, speed,
// isShotgun and bulletsAngle (the fan's spread, from 0 for none to 1), and those of its base.
class PuzzleRangePickableWeapon : public RangePickableWeapon {
public:
    static constexpr int kPellets = 5;

    void Describe(Fields& fields) override;
    void Awake() override;

    void StartAttack() override;
    void StopAttack() override;
    void Shoot() override;

    Vec2 GetShootDirection() const;
    void MakeShotgunShot();

    bool CanShoot = true;
    // Once after every shot; a fan is one shot.
    Event<> Shooted;

private:
    PuzzleBullet& MakeBullet();

    Ref<Object> _shootStart;
    Ref<Object> _shootEnd;
    Ref<Object> _laserAim;
    Template<PuzzleBullet> _bullet;
    float _damage = 0;
    float _speed = 0;
    bool _isShotgun = false;
    float _bulletsAngle = 0;
};

// The same gun, known by its own kind; the fan comes from isShotgun.
class PuzzleShotgun : public PuzzleRangePickableWeapon {};

}  // namespace tumbleyard::Sandbox
