/*
 * Moves a puzzle bullet at constant speed and settles what each hit does: damage, a push, a sound,
 * then flying on, bouncing or dying. Contacts do not change the bullet's velocity themselves; they
 * leave a new direction that the next FixedUpdate applies. Shoot has to come first, since it sets
 * the speed that every later step uses. The other components hurt whatever a fast body strikes,
 * keep a group's colliders from touching each other, and hand a character its weapon at the start.
 */
#include "sandbox/shell/puzzle/puzzle_bullet.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {
namespace {

constexpr float kTiny = 0.00001f;
constexpr float kHitVolume = 2;

// Gives zero for a vector too short to have a direction, so a stopped bullet stays stopped instead
// of getting a meaningless heading.
Vec2 UnitOrZero(Vec2 v) {
    return Length(v) <= kTiny ? Vec2{} : Normalized(v);
}

std::string Text(Vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

}  // namespace

void PuzzleBullet::Describe(Fields& fields) {
    fields.Optional("hitVelocity", _hitVelocity);
    fields.Required("rigidbody", _rigidbody2D);
    fields.Required("collider", _collider);
    fields.Optional("hitSound", _hitSound);
    fields.Optional("ricochet", _ricochet);
    fields.Optional("ricochetsAmount", _ricochetsAmount);
    fields.Optional("passThroughEnemy", _passThroughEnemy);
}

void PuzzleBullet::Shoot(Vec2 direction, float speed, float damage) {
    _rigidbody2D->SetVelocity(direction * speed);
    _currentDirection = direction;
    _speed = speed;
    _damage = damage;
}

void PuzzleBullet::Die() {
    // Switched off at once, so that the bullet touches nothing more should its object last a
    // little longer.
    _collider->SetEnabled(false);
    GetObject().Destroy();
}

void PuzzleBullet::FixedUpdate() {
    // Keeps only the direction of the physics velocity and restores the speed, so collisions and
    // other forces cannot slow the bullet down or speed it up.
    Vec2 velocity = UnitOrZero(_rigidbody2D->Velocity()) * _speed;
    if (_hasNewDirection) {
        velocity = _newDirection * _speed;
        _hasNewDirection = false;
    }
    _rigidbody2D->SetVelocity(velocity);
    // A bullet without velocity keeps its last rotation, since atan2(0, 0) would turn it to angle
    // 0.
    if (SquaredLength(velocity) > 0) GetObject().SetRotation(Degrees(std::atan2(velocity.y, velocity.x)));
    // Remembered for the contact handlers: by the time they run, the body's own velocity has been
    // altered by the collision.
    _lastVelocity = velocity;
}

void PuzzleBullet::OnContactEnter(const Contact& contact) {
    // One physics step can bring several contacts, and a bullet already due to be destroyed must
    // not hurt or push anything again.
    if (GetObject().IsDoomed()) return;
    Object& hit = contact.other.GetObject();
    if (hit.FindInParents<Character>()) {
        // A part with nothing to hurt takes no damage, and the bullet goes on as after any other hit.
        if (IDamagable* damagable = FindDamagable(contact.other))
            damagable->ApplyDamage(static_cast<int>(_damage), GetObject(), true);
        Push(contact);
        if (_hitSound) Use<Audio>().PlayAt(_hitSound, GetObject().Position(), kHitVolume);
        // Flying on needs both the flag and a collider group above the part that was hit; without
        // the group the bullet dies here.
        auto* group = _passThroughEnemy ? hit.FindInParents<DisableCollision2dForCollidersGroup>() : nullptr;
        if (!group) {
            Die();
            return;
        }
        // Ignores the whole group, not just the part that was hit, so the bullet does not strike
        // the same character's other parts on its way through.
        group->AddCollider(*_collider);
        // The solver has already turned it aside; it flies on the way it came.
        _newDirection = UnitOrZero(_lastVelocity);
        _hasNewDirection = true;
        return;
    }
    Push(contact);
    if (_hitSound) Use<Audio>().PlayAt(_hitSound, GetObject().Position(), kHitVolume);
    if (_ricochet) {
        Bounce(contact);
    } else {
        Die();
    }
}

void PuzzleBullet::Push(const Contact& contact) const {
    auto* body = contact.other.GetObject().Find<Rigidbody>();
    // Static and kinematic bodies are left alone. For a dynamic one the velocity is changed
    // directly, so mass plays no part: a body at rest hit by a bullet going right with
    // _hitVelocity 3 moves at (3, 0).
    if (!body || body->Type() != BodyType::Dynamic) return;
    // Along the way the bullet goes now, which after a bounce is already the way out.
    body->SetVelocity(body->Velocity() + UnitOrZero(_rigidbody2D->Velocity()) * _hitVelocity);
}

void PuzzleBullet::Bounce(const Contact& contact) {
    const Vec2 n = contact.normal;
    Log::Info("Old direction = " + Text(UnitOrZero(_lastVelocity)));
    Log::Info("Normal = " + Text(n));
    // Mirrors the velocity from before the hit at the surface: (3, -4) against the normal (0, 1)
    // has a dot product of -4 and becomes (3, 4), or (0.6, 0.8) as a unit. The normal may point
    // either way, since it enters the product twice.
    _newDirection = UnitOrZero(_lastVelocity - 2 * Dot(_lastVelocity, n) * n);
    _hasNewDirection = true;
    Log::Info("New direction = " + Text(_newDirection));
    // The count is lowered before the test: with 3, the first two hits turn the bullet and the
    // third destroys it.
    if (--_ricochetsAmount <= 0) Die();
}

void PuzzleDamagingPhysicsBody::Describe(Fields& fields) {
    fields.Required("fatalVelocity", _fatalVelocity);
    fields.Required("fatalAngularVelocity", _fatalAngularVelocity);
    fields.Required("damage", _damage);
    fields.Optional("ignoreIfSameParent", _ignoreIfSameParent);
    fields.Required("rigidbody", _rigidbody2D);
}

void PuzzleDamagingPhysicsBody::OnContactEnter(const Contact& contact) {
    const Object& hit = contact.other.GetObject();
    // Bodies under the same parent, such as the pieces of one construction, can be kept from
    // hurting each other.
    if (_ignoreIfSameParent && hit.Parent() == GetObject().Parent()) return;
    IDamagable* damagable = FindDamagable(contact.other);
    if (!damagable || !(IsVelocityFatal() || IsAngularVelocityFatal())) return;
    // The cast drops the fraction, so a damage of 2.9 takes off 2.
    damagable->ApplyDamage(static_cast<int>(_damage), GetObject(), true);
}

bool PuzzleDamagingPhysicsBody::IsVelocityFatal() const {
    return Length(_rigidbody2D->Velocity()) >= _fatalVelocity;
}

bool PuzzleDamagingPhysicsBody::IsAngularVelocityFatal() const {
    return _rigidbody2D->AngularVelocity() >= _fatalAngularVelocity;
}

void DisableCollision2dForCollidersGroup::Describe(Fields& fields) {
    fields.Optional("colliders", _colliders);
}

void DisableCollision2dForCollidersGroup::Awake() {
    // Colliders listed in the fields take precedence; the children are searched only when none are
    // listed. The list must be complete before collisions are switched off.
    if (_colliders.empty()) InitializeCollidersFromParent();
    DisableCollisions();
}

void DisableCollision2dForCollidersGroup::DisableCollisions() {
    // Starting j at i visits each pair once: three colliders take 6 calls instead of 9, counting
    // each one with itself. Empty references are skipped.
    for (size_t i = 0; i < _colliders.size(); ++i)
        for (size_t j = i; j < _colliders.size(); ++j)
            if (_colliders[i] && _colliders[j]) _colliders[i]->IgnoreCollision(*_colliders[j]);
}

// The collider is not added to the list, so the group keeps no reference to a bullet that will be
// destroyed, and two bullets passed in here are not made to ignore each other.
void DisableCollision2dForCollidersGroup::AddCollider(Collider& collider) {
    for (const auto& member : _colliders)
        if (member) collider.IgnoreCollision(*member);
}

void DisableCollision2dForCollidersGroup::InitializeCollidersFromParent() {
    _colliders.clear();
    for (Collider* collider : GetObject().FindAllInChildren<Collider>()) _colliders.emplace_back(*collider);
}

void CharacterAutoTakeGun::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("weapon", _weapon);
}

// CharacterFingerControl waits briefly before it looks for its listener, and that delay relies on
// the weapon having been picked up here.
void CharacterAutoTakeGun::Start() {
    _character->PickUpWeapon(*_weapon);
}

}  // namespace tumbleyard::Sandbox
