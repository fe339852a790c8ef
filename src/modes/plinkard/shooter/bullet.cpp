/*
 * Flies a bullet by remembering the velocity it should have and writing that to the rigid body
 * again after a contact. Shoot starts the flight and the lifetime timer together, and every
 * contact spends some of the allowed hits. Whichever runs out first leads to Die, which leaves the
 * rest to the weapon, so Initialize and Equip must both come before the first shot.
 */
#include "modes/plinkard/shooter/bullet.h"

#include <algorithm>

#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/contracts.h"
#include "modes/plinkard/shooter/character_weapon.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawable.h"

namespace tumbleyard::Plinkard {

namespace {

// Nothing on it but a shape, a picture and what holds it in place.
bool IsBare(const Object& object) {
    return std::ranges::all_of(object.Components(), [](const std::unique_ptr<Component>& owned) {
        const Component* part = owned.get();
        return dynamic_cast<const Collider*>(part) || dynamic_cast<const Drawable*>(part) ||
               dynamic_cast<const Rigidbody*>(part) || dynamic_cast<const Joint*>(part);
    });
}

}  // namespace

void Bullet::Describe(Fields& fields) {
    fields.Required("bulletSpeed", _bulletSpeed);
    fields.Required("maxHitCount", _maxHitCount);
    fields.Required("bulletLifeTime", _bulletLifeTime);
    fields.Check("bulletSpeed", _bulletSpeed >= 10 && _bulletSpeed <= 50, "must be from 10 to 50");
}

void Bullet::Initialize() {
    _rigidbody2D = GetObject().Get<Rigidbody>();
    // Activate does not reset the count, so a reused bullet needs Initialize again to get its full
    // number of hits.
    _currentHitCount = 0;
}

void Bullet::Deactivate() {
    // Drops the pending lifetime call, which could otherwise end a later flight of the same
    // bullet.
    CancelCalls();
    GetObject().SetActive(false);
}

void Bullet::Equip(CharacterWeapon& weapon, BulletAudioFacade& audioFacade) {
    _weapon = weapon;
    _audioFacade = audioFacade;
}

void Bullet::Shoot(Vec2 direction) {
    Fly(direction * _bulletSpeed);
    CallAfter(_bulletLifeTime, [this] { Die(); });
}

void Bullet::Die() {
    _weapon->BulletDied(*this);
}

void Bullet::OnContactEnter(const Contact& contact) {
    if (IHittable* target = contact.other.GetObject().Find<IHittable>()) {
        target->GetHit(_lastVelocity);
        // The collision may already have changed the body's velocity. Restoring the stored one
        // lets the bullet carry on through a target that does not ricochet.
        Fly(_lastVelocity);
        if (target->IsRicocheting()) Bounce(contact);
        SpendHits(target->DurabilityDecreaseCount());
    } else {
        Bounce(contact);
        SpendHits(1);
    }
}

void Bullet::Fly(Vec2 velocity) {
    _lastVelocity = velocity;
    _rigidbody2D->SetVelocity(velocity);
}

void Bullet::Bounce(const Contact& contact) {
    // With velocity (10, -10) and normal (0, 1) the mirrored velocity is (10, 10). A second
    // contact with that normal finds the bullet already leaving and keeps its course.
    const Vec2 mirrored = Reflect(_lastVelocity, contact.normal);
    // Mirroring changes nothing when the bullet runs along the surface, as (10, 0) does with
    // normal (0, 1); it is then sent straight back.
    if (SquaredLength(mirrored - _lastVelocity) < 1e-10f) {
        Fly(-_lastVelocity);
    } else {
        // The seam of two walls is two contacts; mirroring at the second would turn the bullet back into them.
        Fly(Dot(_lastVelocity, contact.normal) < 0 ? mirrored : _lastVelocity);
    }
    _audioFacade->PlayReflection();
    if (IsBare(contact.other.GetObject())) _audioFacade->PlayRicochet();
}

void Bullet::SpendHits(int count) {
    _currentHitCount += count;
    // One target can cost several hits, so the count may jump past the maximum: with 3 allowed, 2
    // spent and a cost of 2, it reaches 4.
    if (_currentHitCount >= _maxHitCount) Die();
}

}  // namespace tumbleyard::Plinkard
