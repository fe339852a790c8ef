/*
 * Adds conditions to the plain transition: sight, elapsed time or a chance roll. Each is tested in
 * Execute, which the current state calls every time it runs.
 */
#include "modes/hailburst/ai/transitions.h"

#include "modes/hailburst/ai/field_of_view.h"
#include "modes/hailburst/ai/flying_states.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void SightTransition::Describe(Fields& fields) {
    Transition::Describe(fields);
    fields.Required("fieldOfView", _fieldOfView);
}

bool SightTransition::SeesHero() const {
    return _fieldOfView->IsCanSeePlayer();
}

void TimerTransition::Describe(Fields& fields) {
    Transition::Describe(fields);
    fields.Required("delay", _delay);
}

void TimerTransition::Execute() {
    // Tested before this frame is added: from a count of 0, with delay 0.5 and frames of 0.25, the
    // third Execute switches.
    if (_delay <= _currentDelay) ChangeEnemyState();
    _currentDelay += Time().Delta();
}

void RandomTransitionFlyToIdle::Describe(Fields& fields) {
    Transition::Describe(fields);
    fields.Required("flyState", _flyState);
    fields.Required("transitionChance", _transitionChance);
}

void RandomTransitionFlyToIdle::Enter() {
    // Clears a roll left from an earlier stay, before new ones can arrive.
    _isTransitionToIdle = false;
    _flyState->OnSetNewRandomDirection.Add(this, &RandomTransitionFlyToIdle::Roll);
}

void RandomTransitionFlyToIdle::Execute() {
    // Roll only sets the flag, so the switch never happens in the middle of the flier's own draw.
    if (_isTransitionToIdle) ChangeEnemyState();
}

void RandomTransitionFlyToIdle::Exit() {
    _flyState->OnSetNewRandomDirection.Remove(this);
}

void RandomTransitionFlyToIdle::Roll() {
    if (Rng().Range(0.f, 100.f) <= _transitionChance) _isTransitionToIdle = true;
}

}  // namespace tumbleyard::Hailburst
