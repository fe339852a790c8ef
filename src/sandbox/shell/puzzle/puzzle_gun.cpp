/*
 * Turns the line between two marker objects into a direction and launches bullets along it. Shoot
 * either sends a single bullet or hands over to MakeShotgunShot, and both take their bullets from
 * MakeBullet, which places them at the barrel.
 */
#include "sandbox/shell/puzzle/puzzle_gun.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "sandbox/shell/puzzle/puzzle_bullet.h"

namespace tumbleyard::Sandbox {
namespace {

constexpr float kTiny = 0.00001f;

}  // namespace

void PuzzleRangePickableWeapon::Describe(Fields& fields) {
    RangePickableWeapon::Describe(fields);
    fields.Required("shootStart", _shootStart);
    fields.Required("shootEnd", _shootEnd);
    fields.Required("laserAim", _laserAim);
    fields.Required("bullet", _bullet);
    fields.Required("damage", _damage);
    fields.Required("speed", _speed);
    fields.Optional("isShotgun", _isShotgun);
    fields.Optional("bulletsAngle", _bulletsAngle);
    fields.Check("speed", _speed > 0, "must be above 0");
}

void PuzzleRangePickableWeapon::Awake() {
    RangePickableWeapon::Awake();
    _laserAim->SetActive(false);
}

void PuzzleRangePickableWeapon::StartAttack() {
    _laserAim->SetActive(true);
}

void PuzzleRangePickableWeapon::StopAttack() {
    _laserAim->SetActive(false);
}

void PuzzleRangePickableWeapon::Shoot() {
    // A refused shot ends here, before Shooted and the feedback, so listeners that count shots do
    // not see it.
    if (!CanShoot) return;
    if (_isShotgun) {
        MakeShotgunShot();
    } else {
        MakeBullet().Shoot(GetShootDirection(), _speed, _damage);
    }
    Shooted.Raise();
    ShootFeedback();
}

Vec2 PuzzleRangePickableWeapon::GetShootDirection() const {
    const Vec2 line = _shootEnd->Position() - _shootStart->Position();
    // Markers that coincide give a zero direction instead of a division by zero.
    return Length(line) < kTiny ? Vec2{} : Normalized(line);
}

void PuzzleRangePickableWeapon::MakeShotgunShot() {
    const Vec2 d = GetShootDirection();
    const float length = Length(d);
    const Vec2 p = length <= kTiny ? Vec2{} : Vec2{-d.y, d.x} / length;
    // The edges of the fan lie between d and its two normals, p and -p. A bulletsAngle of 0 makes
    // a 1, so every pellet follows d; 0.5 puts the edges halfway, and t runs 0.2, 0.4 and so on to
    // 1.
    const float a = std::clamp(1 - _bulletsAngle, 0.0f, 1.0f);
    const Vec2 from = p + (d - p) * a;
    const Vec2 to = -p + (d + p) * a;
    for (int i = 1; i <= kPellets; ++i) {
        const float t = std::clamp(2 * _bulletsAngle / kPellets * static_cast<float>(i), 0.0f, 1.0f);
        MakeBullet().Shoot(from + (to - from) * t, _speed, _damage);
    }
}

PuzzleBullet& PuzzleRangePickableWeapon::MakeBullet() {
    // Only the bullet's placement comes from the barrel; its course is set by the caller through
    // Shoot.
    const Object& muzzle = GunBarrel();
    return GetWorld().Instantiate(_bullet, {.position = muzzle.Position(), .rotation = muzzle.Rotation()});
}

}  // namespace tumbleyard::Sandbox
