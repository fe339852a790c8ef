#include "sandbox/simulation/puppet/standing_system.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"

namespace tumbleyard::Sandbox {

void StandingSystem::Describe(Fields& fields) {
    fields.Required("puppetMaster", _puppetMaster2D);
    fields.Required("point", _point);
    fields.Required("layer", _layer);
    fields.Required("length", _length);
}

void StandingSystem::Update() {
    if (_state == StandingState::Dead) return;
    Measure();
    if (IsJump) return;
    if (_state == StandingState::Fall) {
        TryGetUp();
    } else if (_state == StandingState::Active && !_onGround) {
        _gravityFactore = 0.3f;
        if (!_lockActiveState) SetState(StandingState::Fall);
    }
}

void StandingSystem::Measure() {
    const auto hit =
        Use<Physics>().RaycastFirst(_point->Position(), {0, -1}, _length, {_layer, QueryFilter::Triggers::Skip});
    _onGround = hit.has_value();
    _height = hit ? hit->distance : std::numeric_limits<float>::max();
}

void StandingSystem::TryGetUp() {
    if (Time().Now() - _lastCheck < CHECK_GETUP) return;
    _lastCheck = Time().Now();
    if (!_onGround || Length(_puppetMaster2D->MainBody().Velocity()) > MIN_VELOCITY_TO_GETUP) return;
    _gravityFactore = 0;
    SetState(StandingState::Active);
}

void StandingSystem::SetState(StandingState state) {
    if (state == _state) return;
    _lastState = _state;
    _state = state;
    if (state == StandingState::Active) {
        _puppetMaster2D->GetUp();
    } else if (state == StandingState::Dead) {
        _puppetMaster2D->Dead();
    } else if (state != StandingState::None) {
        _puppetMaster2D->Fall();
    }
    OnChangingState.Raise(state);
}

void StandingSystem::Jump(float delta, float duration) {
    _tween.Complete();
    IsJump = true;
    _gravityFactore = 0;
    _length += delta;
    _tween = DelayedCall(this, duration, [this, delta] {
        IsJump = false;
        _length -= delta;
    });
}

}  // namespace tumbleyard::Sandbox
