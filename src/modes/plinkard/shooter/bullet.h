#pragma once

#include "core/composition/lifecycle.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class BulletAudioFacade;
class CharacterWeapon;

// Flies at a constant speed, bouncing off scenery and passing through what it hits, until its hits or its time run out.
//
// Fields: bulletSpeed (10 to 50), maxHitCount, bulletLifeTime (seconds).
class Bullet : public Component, public Core::IInitializable, public Core::IActivable, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override;
    void OnContactEnter(const Contact& contact) override;

    void Equip(CharacterWeapon& weapon, BulletAudioFacade& audioFacade);
    void SetPosition(Vec2 point) { GetObject().SetPosition(point); }
    void SetUpDirection(Vec2 direction) { GetObject().SetRotation(AngleOf(direction) - 90); }
    void Shoot(Vec2 direction);
    void Die();

private:
    void Fly(Vec2 velocity);
    void Bounce(const Contact& contact);
    void SpendHits(int count);

    float _bulletSpeed = 0;
    int _maxHitCount = 0;
    float _bulletLifeTime = 0;
    int _currentHitCount = 0;
    Ref<Rigidbody> _rigidbody2D;
    Vec2 _lastVelocity;
    Ref<BulletAudioFacade> _audioFacade;
    Ref<CharacterWeapon> _weapon;
};

}  // namespace tumbleyard::Plinkard
