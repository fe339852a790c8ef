#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "sandbox/simulation/behaviour/state_machine.h"

namespace tumbleyard {
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseInputConfig;
class ObjectRotator;
class VisualRotator;

// What hand-held and mounted weapons share. It needs an AudioSource on its object.
//
// Fields: autoInit (take defaultData as the data; true), inputConfig (the controls while the player wields it),
// objectRotator, visualFlips.
class BaseWeapon : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { Init(); }

    // Only the first call does anything, so whoever needs the weapon before its start may make it.
    void Init();
    virtual void StartAttack() {}
    virtual void StopAttack() {}

    const BaseInputConfig* InputConfig() const { return _inputConfig; }
    AudioSource& GetSource() const { return *_audioSource; }

protected:
    // The body of Init. A derived class calls its base's first.
    virtual void SetUp();
    void RotateVFX() const;

    bool _autoInit = true;
    Ref<ObjectRotator> _objectRotator;
    StateMachine _stateMachine;

private:
    Ref<const BaseInputConfig> _inputConfig;
    std::vector<Ref<VisualRotator>> _visualFlips;
    Ref<AudioSource> _audioSource;
    bool _inited = false;
};

}  // namespace tumbleyard::Sandbox
