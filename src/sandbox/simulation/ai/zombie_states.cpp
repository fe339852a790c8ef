/*
 * Turns the positions of the body and its target into movement, look, aim and attack input.
 * Wandering alternates between walking to a point and sleeping, chasing steers by the target's
 * side, and attacking cycles between swing and punch. The moving states build their input up in
 * _inputX over several frames, so starts and turns are gradual. Timing and random draws come from
 * the body's world.
 */
#include "sandbox/simulation/ai/zombie_states.h"

#include "sandbox/simulation/ai/target_config.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/i_input_listener.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "toolkit/helpers/d_math.h"
#include "toolkit/helpers/enumerable_extension.h"

namespace tumbleyard::Sandbox {

namespace {

// Less way than this in the config's StuckTime counts as being stuck.
constexpr float kCheckMovementDelta = 0.1f;

// A target straight above or below, at x 0, counts as left.
LookSide SideOf(Vec2 way) {
    return way.x > 0 ? LookSide::Right : LookSide::Left;
}

// Callers multiply by the result, so the enum's own values have to serve as signs.
float SignOf(LookSide side) {
    return static_cast<float>(side);
}

}  // namespace

Vec2 AIMovingState::WayTo(const TargetConfig& target) const {
    return target.TargetTransform ? target.TargetTransform->Position() - _transform.Position() : Vec2{};
}

const Clock& AIMovingState::Time() const {
    return _transform.GetWorld().Time();
}

void AIMovingState::Move(float inputX) const {
    _inputListener.InputMovement({inputX, 0});
}

// With a speed of 2, a limit of 1 and frames of 0.1 seconds, each frame adds 0.2: five frames to
// full input, ten to go from 1 to -1.
void AIMovingState::Accelerate(float side, const AIInputConfig& config) {
    _inputX = Clamp(_inputX + side * config.InputSpeed * Time().Delta(), -config.InputLimit, config.InputLimit);
    Move(_inputX);
}

void AIWanderState::Tick() {
    if (_isSleeping) {
        if (Time().Now() - _sleepTime >= _sleepDuration) GoToNextPoint();
        return;
    }
    if (std::abs(_inputX) < _config.InputLimit) _inputX += _config.InputSpeed * _directionX * Time().Delta();
    Move(_inputX);
    CheckStuck();
    if (std::abs(OwnX() - _targetX) < _config.StopDistance) Sleep();
}

void AIWanderState::OnExit() {
    // A slow-down still running would go on sending movement after the next state has taken over.
    _slowDownTween.Kill();
    Move(0);
}

void AIWanderState::GoToNextPoint() {
    static const std::vector<LookSide> kLookSides{LookSide::Left, LookSide::Right};
    RandomSource& random = _transform.GetWorld().Rng();
    _isSleeping = false;
    // The stuck check restarts here. Otherwise a sleep longer than StuckTime would look like being
    // stuck, and the zombie would rest again at once.
    _lastCheckMovement = Time().Now();
    _lastX = OwnX();
    _directionX = SignOf(Nox::EnumerableExtension::Random(random, kLookSides));
    // From x 10, a step to the left with a drawn distance of 3 gives the target 7.
    _targetX = OwnX() + _directionX * Nox::DMath::RandomFloat(random, _config.WalkDistance);
    _inputX = 0;
}

void AIWanderState::CheckStuck() {
    // Progress is sampled once per StuckTime, not every frame: with 2 seconds, a walk that gained
    // only 0.05 since the last sample ends, and one that gained 0.5 goes on.
    if (Time().Now() - _lastCheckMovement <= _config.StuckTime) return;
    if (std::abs(OwnX() - _lastX) < kCheckMovementDelta) Sleep();
    _lastCheckMovement = Time().Now();
    _lastX = OwnX();
}

void AIWanderState::Sleep() {
    _slowDownTween.Kill();
    // Tick sends no movement during sleep, so this tween alone brings the input down to 0.
    _slowDownTween = TweenValue(&_transform, _inputX, 0, _config.SlowDownDuration, [this](float x) { Move(x); });
    _sleepTime = Time().Now();
    _sleepDuration = Nox::DMath::RandomFloat(_transform.GetWorld().Rng(), _config.SleepTime);
    _isSleeping = true;
}

void AIMoveTowardTargetState::Tick() {
    Accelerate(SignOf(SideOf(WayTo(_targetConfig))), _config);
}

AIAttackState::AIAttackState(Object& mainBody, IInputListener& inputListener, const AIAttackConfig& config,
                             BaseCharacter& character, PickableWeapon& pickableWeapon, const TargetConfig& targetConfig)
    : AIMovingState(mainBody, inputListener),
      _config(config),
      _targetConfig(targetConfig),
      _character(character),
      _pickableWeapon(pickableWeapon) {}

void AIAttackState::OnEnter() {
    // The first swing starts level with the target; StartSwing reads this value, so it is set
    // beforehand.
    _downAngel = 0;
    if (_pickableWeapon) {
        _pickableWeapon->GetObject().SetActive(true);
        _character.PickUpWeapon(*_pickableWeapon);
    }
    LookAt(SideOf(WayTo(_targetConfig)));
    StartSwing();
}

void AIAttackState::Tick() {
    const Vec2 way = WayTo(_targetConfig);
    const LookSide side = SideOf(way);
    if (side != _lastLookSide) LookAt(side);

    UpdateSwing();
    // As if the target were on the right; the look side mirrors it.
    const Vec2 aim = DirectionOf(AngleOf({std::abs(way.x), way.y}) + _currentSwingAngel);
    _inputListener.InputAim({aim.x * SignOf(side), aim.y});

    if (std::abs(way.x) < _config.BackStepDistance) {
        Accelerate(-SignOf(side), _config);
    } else {
        Move(0);
    }
}

void AIAttackState::OnExit() {
    _character.ThrowOutWeapon();
    if (_pickableWeapon) _pickableWeapon->GetObject().SetActive(false);
    _state = AttackState::None;
}

void AIAttackState::LookAt(LookSide side) {
    _lastLookSide = side;
    _inputListener.LookAt(SignOf(side));
}

// With SwingAngle (-40, 60), SwingSpeed 120 and PunchSpeed 300, the first swing rises from 0 to 60
// in 0.5 seconds; a punch down to a drawn -30 then takes 0.3.
void AIAttackState::UpdateSwing() {
    if (_state == AttackState::Swing) {
        _currentSwingAngel += _config.SwingSpeed * Time().Delta();
        if (_currentSwingAngel >= _config.SwingAngle.y) StartPunch();
    } else {
        _currentSwingAngel -= _config.PunchSpeed * Time().Delta();
        if (_currentSwingAngel <= _downAngel) StartSwing();
    }
}

void AIAttackState::StartSwing() {
    _state = AttackState::Swing;
    _currentSwingAngel = _downAngel;
    _inputListener.StartAttack();
}

void AIAttackState::StartPunch() {
    _state = AttackState::Punch;
    _currentSwingAngel = _config.SwingAngle.y;
    // Each punch draws its own lowest point, which is also where the next swing starts.
    _downAngel = Nox::DMath::RandomFloat(_transform.GetWorld().Rng(), {_config.SwingAngle.x, 0});
    _inputListener.StopAttack();
}

}  // namespace tumbleyard::Sandbox
