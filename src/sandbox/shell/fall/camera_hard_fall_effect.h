#pragma once

#include "platform/base/curve.h"
#include "sandbox/shell/fall/bone_crashing.h"

namespace tumbleyard {
class VirtualCamera;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Shows a very hard hit in slow motion, through a camera of its own.
//
// Fields: hardHitVelocity (a squared speed), duration (real seconds), timeScaleAnimation (from 0 to 1),
// standartFollowState, slowMoFollowState, onPlay.
class CameraHardFallEffect : public BoneHitListener {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnHit(float pointsForHit, float hitVelocity) override { EffectProcess(pointsForHit, hitVelocity); }

    // Does nothing for a softer hit, or while an effect plays.
    void EffectProcess(float pointsForHit, float hitVelocity);

private:
    Routine Play();
    void SetPlaying(bool playing);

    float _hardHitVelocity = 0;
    float _duration = 1;
    Curve _timeScaleAnimation;
    Ref<VirtualCamera> _standartFollowState;
    Ref<VirtualCamera> _slowMoFollowState;
    ContentEvent<> _onPlay;
    bool _isPlaying = false;
};

}  // namespace tumbleyard::Sandbox
