#pragma once

#include <array>
#include <limits>

#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

class PuppetMaster2D;

// Measures a puppet's height above the ground, and decides whether it stands, has fallen or is dead.
//
// Fields: puppetMaster, point (where the ray down starts), layer (what counts as ground), length (of the ray).
class StandingSystem : public Component {
public:
    static constexpr float MIN_VELOCITY_TO_GETUP = 0.03f;
    static constexpr float CHECK_GETUP = 0.5f;

    void Describe(Fields& fields) override;
    void Start() override { Measure(); }
    void Update() override;

    StandingState GetState() const { return _state; }
    bool OnGround() const { return _onGround; }
    // The largest float when the ray finds nothing.
    float Height() const { return _height; }
    float GravityFactor() const { return _gravityFactore; }

    void SetState(StandingState state);
    void MakeDead() { SetState(StandingState::Dead); }
    void MakeDoll() { SetState(StandingState::Doll); }
    void RestoreLastState() { SetState(_lastState); }
    // While locked the puppet never falls by itself.
    void LockActiveState() { _lockActiveState = true; }
    void UnlockActiveState() { _lockActiveState = false; }
    // Makes the ray longer by `delta` for `duration` real seconds.
    void Jump(float delta, float duration);

    bool IsJump = false;
    Event<StandingState> OnChangingState;

private:
    void Measure();
    void TryGetUp();

    Ref<PuppetMaster2D> _puppetMaster2D;
    Ref<Object> _point;
    LayerMask _layer;
    float _length = 3;

    StandingState _state = StandingState::Active;
    StandingState _lastState = StandingState::None;
    double _lastCheck = 0;
    bool _onGround = false;
    float _height = 0;
    float _gravityFactore = 0;
    bool _lockActiveState = false;
    Tween _tween;
};

}  // namespace tumbleyard::Sandbox
