/*
 * Relays an Animator's state changes to a component that cares about a single state. Loading
 * checks the state's name against the Animator's machines, and Awake then subscribes, so
 * subclasses receive just the matching enter and exit calls.
 */
#include "platform/animation/state_behaviour.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/content/fields.h"

namespace tumbleyard {

void StateBehaviour::Describe(Fields& fields) {
    fields.Required("state", _state);
    fields.CheckLoaded(
        "state", [this] { return FindsState(); }, "must name a state of an Animator on this object or above it");
}

void StateBehaviour::Awake() {
    Animator& animator = *Ref<Animator>(GetObject().FindInParents<Animator>());
    animator.OnStateEnter.Add(this, [this, &animator](const AnimatorState& state) {
        // Nothing here unsubscribes when the component is disabled, so the flag is tested at each
        // call.
        if (IsEnabled() && state.name == _state) OnStateEnter(animator, state);
    });
    animator.OnStateExit.Add(this, [this, &animator](const AnimatorState& state) {
        if (IsEnabled() && state.name == _state) OnStateExit(animator, state);
    });
}

bool StateBehaviour::FindsState() const {
    const Animator* animator = GetObject().FindInParents<Animator>();
    return animator && std::ranges::any_of(animator->Graph().Machines(), [this](const auto& machine) {
               return std::ranges::count(machine.states, _state, &AnimatorState::name) > 0;
           });
}

}  // namespace tumbleyard
