#pragma once

#include <limits>

#include "platform/physics/contact.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Core {
class SessionProgressService;
}

namespace tumbleyard::Sandbox {

class PoolHub;

// Spills the blood of one body part, unless the hidden unlock is on. Fields: the private members down to the delay.
class BloodEmitter : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub, Core::SessionProgressService& sessionProgressService);
    void OnContactEnter(const Contact& contact) override;

    void SpawnBlood(const Contact& contact);
    void SpawnBloodExplosion(Vec2 position);
    void SpawnFountain();

private:
    bool ShowsBlood() const;

    // Compared with the squared speed of an impact.
    float _minHitVelocity = 250;
    bool _detectCollision = true;
    Ref<ObjectPool> _bloodDirectional;
    Ref<ObjectPool> _bloodExplosion;
    Ref<ObjectPool> _bloodShower;
    Vec2 _fountainLocalPosition;
    float _fountainLocalRotation = 0;
    float _bloodExplosionDelay = 0.15f;

    double _bloodExplosionLastTime = -std::numeric_limits<double>::infinity();
    Ref<PoolHub> _poolHub;
    Core::SessionProgressService* _sessionProgressService = nullptr;
};

}  // namespace tumbleyard::Sandbox
