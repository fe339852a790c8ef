/*
 * Ticks the state machine, if there is one, on each Update, and the AI's own Tick at intervals.
 */
#include "sandbox/simulation/ai/ai_base.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/contracts/i_input_listener.h"

namespace tumbleyard::Sandbox {

void AIBase::Describe(Fields& fields) {
    fields.Optional("tickDelay", _tickDelay);
}

void AIBase::SetupInputListener(IInputListener& inputListener) {
    _inputListener = inputListener;
}

void AIBase::Update() {
    if (_fsm) _fsm->Tick();
    // A negative delay ticks on every Update. Otherwise the wait counts from the last tick: with a
    // delay of 0.5, a tick at 10.0 is followed by the first Update later than 10.5.
    if (_tickDelay >= 0 && Time().Now() <= _timeOfNextTick) return;
    Tick();
    _timeOfNextTick = Time().Now() + _tickDelay;
}

}  // namespace tumbleyard::Sandbox
