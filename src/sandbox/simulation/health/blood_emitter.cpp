/*
 * Spawns pooled blood effects for one body part: a directed spurt on a hard impact, a burst where
 * a wound was dealt and a fountain that stays attached to the part. All three first ask
 * ShowsBlood, which reads the session service, so Construct must come before any of them.
 */
#include "sandbox/simulation/health/blood_emitter.h"

#include "core/saves/session_progress_service.h"
#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "sandbox/shell/spawning/pool_hub.h"

namespace tumbleyard::Sandbox {

void BloodEmitter::Describe(Fields& fields) {
    fields.Optional("minHitVelocity", _minHitVelocity);
    fields.Optional("detectCollision", _detectCollision);
    fields.Required("bloodDirectional", _bloodDirectional);
    fields.Required("bloodExplosion", _bloodExplosion);
    fields.Required("bloodShower", _bloodShower);
    fields.Optional("fountainLocalPosition", _fountainLocalPosition);
    fields.Optional("fountainLocalRotation", _fountainLocalRotation);
    fields.Optional("bloodExplosionDelay", _bloodExplosionDelay);
}

void BloodEmitter::Construct(PoolHub& poolHub, Core::SessionProgressService& sessionProgressService) {
    _poolHub = poolHub;
    _sessionProgressService = &sessionProgressService;
}

void BloodEmitter::OnContactEnter(const Contact& contact) {
    // The limit is a squared speed, which saves a root: at 250, an impact at 15 (225) spills
    // nothing and one at 16 (256) does.
    if (_detectCollision && _minHitVelocity < SquaredLength(contact.relativeVelocity)) SpawnBlood(contact);
}

void BloodEmitter::SpawnBlood(const Contact& contact) {
    if (ShowsBlood()) _poolHub->Spawn(*_bloodDirectional, contact.point, AngleOf(contact.relativeVelocity));
}

void BloodEmitter::SpawnBloodExplosion(Vec2 position) {
    // With a delay of 0.15, a burst at 10.0 blocks one at 10.1 but not one at 10.2. Blocked calls
    // leave the time alone, and its start at minus infinity lets the first burst through.
    if (!ShowsBlood() || Time().Now() - _bloodExplosionLastTime < _bloodExplosionDelay) return;
    _poolHub->Spawn(*_bloodExplosion, position);
    _bloodExplosionLastTime = Time().Now();
}

void BloodEmitter::SpawnFountain() {
    if (!ShowsBlood()) return;
    Object& fountain = _poolHub->Spawn(*_bloodShower, GetObject().Position());
    fountain.SetParent(&GetObject(), Keep::LocalPose);
    fountain.SetLocalPose(_fountainLocalPosition, _fountainLocalRotation);
}

bool BloodEmitter::ShowsBlood() const {
    return !_sessionProgressService->IsSecretUnlocked();
}

}  // namespace tumbleyard::Sandbox
