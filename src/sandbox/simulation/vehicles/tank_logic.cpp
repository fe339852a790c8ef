#include "sandbox/simulation/vehicles/tank_logic.h"

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/simulation/guns/bullet.h"

namespace tumbleyard::Sandbox {

void TankLogic::Describe(Fields& fields) {
    Vehicle::Describe(fields);
    fields.Required("gunBarrel", _gunBarrel);
    fields.Required("tankBarrel", _tankBarrel);
    fields.Required("projectilePool", _projectilePool);
    fields.Required("shoot", _shoot);
    fields.Optional("verticalRecoil", _verticalRecoil);
    fields.Optional("horizontalRecoil", _horizontalRecoil);
    fields.Required("speedFireInSeconds", SpeedFireInSeconds);
}

void TankLogic::Construct(CameraConverter& cameraConverter, PoolHub& poolHub) {
    Vehicle::Construct(cameraConverter);
    _poolHub = poolHub;
}

void TankLogic::Update() {
    Vehicle::Update();
    if (!_isShooting || Time().Now() - _lastShotTime < SpeedFireInSeconds) return;
    Shoot();
    _lastShotTime = Time().Now();
}

void TankLogic::Shoot() {
    _poolHub->Spawn(*_projectilePool, _gunBarrel->Position(), _gunBarrel->Rotation()).Get<Bullet>().StartFly();
    _rigidBody2D->AddImpulse({-_horizontalRecoil, 0});
    _tankBarrel->AddImpulseAt({0, _verticalRecoil}, _gunBarrel->Position());
    _shoot->Play();
}

}  // namespace tumbleyard::Sandbox
