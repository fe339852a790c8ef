#pragma once

#include "platform/animation/clip_blend.h"
#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class AnimationMixer;
class Playback;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Chooses what a puppet's animated rig plays.
//
// Fields: mixer, walkTransition (a blend: x is below 0 for crouching and 1 on a ladder, y is the speed), jumpStart,
// jumpFly, jumpEnd, vehicleSeat.
class CharacterAnimator : public Component {
public:
    static constexpr float BASE_FADE = 0.25f;

    void Describe(Fields& fields) override;
    void Awake() override;

    void WalkAnimation(float sitDown, float speed);
    void ClimbAnimation(float speed);
    // A fade of 0 means BASE_FADE. Returns the length of what it plays, or 0 for a state that has no clip.
    float SetAnimation(CharacterAnimationState animationState, float fade);

    Vec2 WalkParameter() const { return _walkParameter; }
    CharacterAnimationState LastState() const { return _lastState; }

private:
    Ref<AnimationMixer> _mixer;
    ClipBlend _walkTransition;
    Ref<AnimationClip> _jumpStart;
    Ref<AnimationClip> _jumpFly;
    Ref<AnimationClip> _jumpEnd;
    Ref<AnimationClip> _vehicleSeat;
    Playback* _movementState = nullptr;
    Vec2 _walkParameter;
    CharacterAnimationState _lastState = CharacterAnimationState::None;
};

}  // namespace tumbleyard::Sandbox
