/*
 * Plays one slow-motion effect at a time when a bone is hit hard enough. The hit starts a routine
 * that drives the global time scale along a curve, while camera priorities choose which view is
 * shown.
 */
#include "sandbox/shell/fall/camera_hard_fall_effect.h"

#include "platform/camera/virtual_camera.h"
#include "platform/content/curve_field.h"
#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {
namespace {

constexpr int kShown = 20;
constexpr int kWaiting = 10;

}  // namespace

void CameraHardFallEffect::Describe(Fields& fields) {
    fields.Required("hardHitVelocity", _hardHitVelocity);
    fields.Required("duration", _duration);
    fields.Required("timeScaleAnimation", _timeScaleAnimation);
    fields.Required("standartFollowState", _standartFollowState);
    fields.Required("slowMoFollowState", _slowMoFollowState);
    fields.Optional("onPlay", _onPlay);
    fields.Check("duration", _duration > 0, "must be above 0");
}

void CameraHardFallEffect::OnDisable() {
    BoneHitListener::OnDisable();
    // Stopping the routine skips its closing SetPlaying(false), so that is done here. Otherwise
    // the whole game would stay slowed, with the wrong camera in front.
    StopAllRoutines();
    if (_isPlaying) SetPlaying(false);
}

void CameraHardFallEffect::EffectProcess(float /*pointsForHit*/, float hitVelocity) {
    if (hitVelocity >= _hardHitVelocity && !_isPlaying) StartRoutine(Play());
}

Routine CameraHardFallEffect::Play() {
    SetPlaying(true);
    _onPlay.Raise();
    // Progress counts real time, since scaled time would stretch the effect by the very slowdown
    // it causes. With a duration of 2 and frames of 0.1 real seconds, each frame adds 0.05, giving
    // about 20 frames.
    for (float progress = 0; progress < 1; progress += Time().RealDelta() / _duration) {
        Time().SetScale(_timeScaleAnimation.Evaluate(progress));
        co_await EndOfFrame();
    }
    SetPlaying(false);
}

void CameraHardFallEffect::SetPlaying(bool playing) {
    _isPlaying = playing;
    if (!playing) Time().SetScale(1);
    _standartFollowState->SetPriority(playing ? kWaiting : kShown);
    _slowMoFollowState->SetPriority(playing ? kShown : kWaiting);
}

}  // namespace tumbleyard::Sandbox
