/*
 * Turns the contacts and the speed of a physical shape into hits and sounds. A contact is sorted
 * once, into a hit passed on, a bullet's knock or a plain collision, while the rolling loop is
 * decided by polling the speed on each update. Both paths read the rigid body, so Initialize must
 * run before them.
 */
#include "modes/plinkard/obstacles/rolling_shape.h"

#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/shooter/bullet.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Plinkard {

void RollingShape::Describe(Fields& fields) {
    fields.Required("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Required("isHittable", _isHittable);
    fields.Optional("minAngularVelocityForRoll", _minAngularVelocityForRoll);
    fields.Optional("minFallVelocityForSpinSound", _minFallVelocityForSpinSound);
    fields.Required("type", _type);
}

void RollingShape::Initialize() {
    _rigidbody2D = GetObject().Get<Rigidbody>();
}

void RollingShape::GetHit(Vec2 velocity) {
    // The incoming value acts like an impulse and replaces the present motion: (20, 0) on a body
    // of mass 4 sets it to (5, 0).
    if (_isHittable) _rigidbody2D->SetVelocity(velocity / _rigidbody2D->Mass());
}

void RollingShape::DelayHit(float delay, Vec2 velocity) {
    CallAfter(delay, [this, velocity] { GetHit(velocity); });
}

void RollingShape::OnContactEnter(const Contact& contact) {
    const Object& other = contact.other.GetObject();
    if (IHittable* target = other.Find<IHittable>()) {
        target->GetHit(_rigidbody2D->Velocity());
    } else if (other.Find<Bullet>()) {
        _audioFacade->HitPlay(_type);
    } else if (Length(_rigidbody2D->Velocity()) > _minVelocityForCollisionSound) {
        _audioFacade->CollisionPlay(_type);
    }
}

void RollingShape::Update() {
    const bool isRolling = IsRolling();
    // The exchange stores the new state and returns the old one, so the loop is started or stopped
    // only when the state changes.
    if (std::exchange(_isPlayingRollingSound, isRolling) == isRolling) return;
    isRolling ? _audioFacade->RollLoopPlay(_type) : _audioFacade->RollLoopStop(_type);
}

bool RollingShape::IsRolling() const {
    switch (_type) {
        case RollingShapeType::Stone: return Length(_rigidbody2D->Velocity()) >= _minFallVelocityForSpinSound;
        case RollingShapeType::Cylinder: return std::abs(_rigidbody2D->AngularVelocity()) >= _minAngularVelocityForRoll;
        case RollingShapeType::Other: break;
    }
    return false;
}

}  // namespace tumbleyard::Plinkard
