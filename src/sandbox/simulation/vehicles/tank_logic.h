#pragma once

#include "sandbox/simulation/vehicles/vehicle.h"

namespace tumbleyard {
class ObjectPool;
class ParticleSystem;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PoolHub;

// A vehicle that fires shells by itself from its start. Fields: the private members down to speedFireInSeconds, and
// its base's.
class TankLogic : public Vehicle {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter, PoolHub& poolHub);
    void Update() override;

    void StartShooting(bool shooting) { _isShooting = shooting; }

private:
    void Shoot();

    // Shells fly along its up direction.
    Ref<Object> _gunBarrel;
    Ref<Rigidbody> _tankBarrel;
    Ref<ObjectPool> _projectilePool;
    Ref<ParticleSystem> _shoot;
    float _verticalRecoil = 0;
    float _horizontalRecoil = 0;
    int SpeedFireInSeconds = 1;

    Ref<PoolHub> _poolHub;
    bool _isShooting = true;
    double _lastShotTime = 0;
};

}  // namespace tumbleyard::Sandbox
