#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// Destroys its object two seconds after it starts. Fields: overrideTime (take `time` seconds instead), time.
class AutoDestroyByTime : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { GetObject().DestroyAfter(_overrideTime ? _time : _defaultTime); }

private:
    static constexpr float _defaultTime = 2;

    bool _overrideTime = false;
    float _time = 0;
};

// Destroys a particle effect some time after it starts. Fields: timeToDestroy.
class DestroyParticleObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { GetObject().DestroyAfter(TimeToDestroy); }

    float TimeToDestroy = 0;
};

}  // namespace tumbleyard::Sandbox
