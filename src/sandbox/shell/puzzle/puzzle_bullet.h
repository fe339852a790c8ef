#pragma once

#include <vector>

#include "platform/physics/contact.h"

namespace tumbleyard {
class AudioClip;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A puzzle gun's bullet: flies at a steady speed, hurts the ragdolls it hits, shoves loose bodies and, with ricochet,
// bounces off everything else until its budget of bounces is spent. It lives until it stops, with no time limit.
//
// Fields: rigidbody, collider, hitSound, ricochet, ricochetsAmount (it dies at that many-th surface), passThroughEnemy,
// hitVelocity (what a hit adds to the body it hits).
class PuzzleBullet : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(const Contact& contact) override;

    // The direction's length scales the first step only; the bullet keeps to `speed` from then on.
    void Shoot(Vec2 direction, float speed, float damage);
    // Goes at the end of the frame, and touches nothing more before that.
    void Die();

    int RicochetsLeft() const { return _ricochetsAmount; }

private:
    void FixedUpdate() override;
    void Push(const Contact& contact) const;
    void Bounce(const Contact& contact);

    float _hitVelocity = 0.2f;
    Ref<Rigidbody> _rigidbody2D;
    Ref<Collider> _collider;
    const AudioClip* _hitSound = nullptr;
    bool _ricochet = false;
    int _ricochetsAmount = 0;
    bool _passThroughEnemy = false;

    float _speed = 0;
    float _damage = 0;
    Vec2 _newDirection;
    bool _hasNewDirection = false;
    Vec2 _lastVelocity;
    Vec2 _currentDirection;
};

// Marks the bullets that bounce, for templates that want to say so.
class PuzzleRicochetBullet : public Component {};

// A body that hurts what it strikes while it is fast: a falling boulder, a swinging log.
//
// Fields: fatalVelocity (units a second), fatalAngularVelocity (degrees a second, counter-clockwise; a body at rest
// spins at 0, so set it above that), damage, ignoreIfSameParent, rigidbody.
class PuzzleDamagingPhysicsBody : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(const Contact& contact) override;

    bool IsVelocityFatal() const;
    bool IsAngularVelocityFatal() const;

private:
    float _fatalVelocity = 0;
    float _fatalAngularVelocity = 0;
    float _damage = 0;
    bool _ignoreIfSameParent = false;
    Ref<Rigidbody> _rigidbody2D;
};

// The colliders of one ragdoll, which never meet each other, and through which a pass-through bullet flies on.
//
// Fields: colliders; without them, those of the object and its active children.
class DisableCollision2dForCollidersGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void DisableCollisions();
    // Makes it ignore every member.
    void AddCollider(Collider& collider);
    void InitializeCollidersFromParent();

private:
    std::vector<Ref<Collider>> _colliders;
};

class BaseCharacter;
class PickableWeapon;

// Puts the gun into the character's hands as the level starts. Fields: character, weapon.
class CharacterAutoTakeGun : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<BaseCharacter> _character;
    Ref<PickableWeapon> _weapon;
};

}  // namespace tumbleyard::Sandbox
