/*
 * Runs one state machine for each layer of the graph. Setters and Play only record values and
 * requests; BeforeAnimating acts on them, taking a requested state first, then at most one
 * transition per layer, and clearing spent triggers at the end. The values and runs share their
 * indices with the graph's parameters and machines, and Prepare must fill them before use. State
 * events run game code in the middle of this, so the flags are updated before the events are
 * raised.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

bool Holds(const AnimatorTransition::Condition& condition, float value) {
    using Test = AnimatorTransition::Condition::Test;
    switch (condition.test) {
        case Test::IsSet: return value != 0;
        case Test::IsClear: return value == 0;
        // Both comparisons are strict, so a value equal to the threshold passes neither.
        case Test::Above: return value > condition.threshold;
        case Test::Below: return value < condition.threshold;
    }
    return false;
}

}  // namespace

void Animator::Describe(Fields& fields) {
    ClipDriver::Describe(fields);
    fields.Required("graph", _graph);
    if (fields.IsLoading() && _graph) {
        for (const AnimatorGraph::Machine& machine : _graph->Machines())
            for (const AnimatorState& state : machine.states) CheckClip(fields, "graph", state.clip);
    }
    fields.Operation("SetTrigger", &Animator::SetTriggerNamed);
    fields.Operation("Play", &Animator::PlayNamed);
}

void Animator::OnDisable() {
    ClipDriver::OnDisable();
    // The object is still active when only the component was disabled, and then the machine keeps
    // its state.
    if (GetObject().IsActive()) return;
    ResetValues();
    for (int layer = 0; layer < std::ssize(_runs); ++layer) {
        // Must come before the state is reset, because the exit event reports the current state.
        Leave(layer);
        _runs[layer].state = 0;
        _runs[layer].requested.reset();
    }
}

void Animator::SetTrigger(std::string_view name) {
    // The first turn is 1, which leaves 0 to mean that no trigger is involved. Setting a trigger
    // again moves it to the back of the order.
    ValueOf(name) = {.number = 1, .turn = ++_triggersSet};
}

void Animator::Play(std::string_view state) {
    Prepare();
    for (size_t layer = 0; layer < _runs.size(); ++layer) {
        const std::vector<AnimatorState>& states = _graph->Machines()[layer].states;
        const auto found = std::ranges::find(states, state, &AnimatorState::name);
        if (found == states.end()) continue;
        // The first layer with a state of this name takes the request, and a later request on that
        // layer replaces it.
        _runs[layer].requested = found - states.begin();
        return;
    }
    throw std::invalid_argument(Whereabouts() + " has no state '" + std::string(state) + "'");
}

const AnimatorState& Animator::CurrentState(int layer) {
    Prepare();
    return _graph->Machines().at(layer).states[_runs[layer].state];
}

void Animator::Prepare() {
    if (!_runs.empty()) return;
    // A filled _runs marks the work as done, so the list is built aside and moved in only once
    // complete.
    std::vector<Run> runs(_graph->Machines().size());
    for (int layer = 0; layer < std::ssize(runs); ++layer) {
        for (const AnimatorState& state : _graph->Machines()[layer].states) {
            runs[layer].playbacks.push_back(&AddPlayback(layer, state.clip));
            runs[layer].playbacks.back()->SetSpeed(state.speed);
        }
    }
    _runs = std::move(runs);
    _values.resize(_graph->Parameters().size());
    ResetValues();
}

void Animator::ResetValues() {
    // Replaces the whole value, so a trigger's turn and marks go too.
    for (size_t i = 0; i < _values.size(); ++i) _values[i] = {.number = _graph->Parameters()[i].initial};
}

Animator::Value& Animator::ValueOf(std::string_view name) {
    Prepare();
    const auto& parameters = _graph->Parameters();
    const auto found = std::ranges::find(parameters, name, &AnimatorGraph::Parameter::name);
    if (found == parameters.end()) {
        throw std::invalid_argument(Whereabouts() + " has no parameter '" + std::string(name) + "'");
    }
    return _values[found - parameters.begin()];
}

void Animator::BeforeAnimating() {
    bool changed = false;
    // Asks again for each layer, since a state event may have disabled the animator.
    for (int layer = 0; layer < std::ssize(_runs) && IsActiveAndEnabled(); ++layer) {
        Run& run = _runs[layer];
        // The request is cleared before Enter, so one that a state event makes for this layer
        // survives until the next frame. Without a request, a machine that has not been entered
        // starts at state 0.
        if (run.requested || !run.entered) Enter(layer, std::exchange(run.requested, {}).value_or(0), 0);
        const AnimatorTransition* transition = run.entered ? ChooseTransition(layer) : nullptr;
        if (!transition) continue;
        for (const auto& condition : transition->conditions) _values[condition.parameter].used = true;
        Enter(layer, transition->target, transition->fade);
        changed = true;
    }

    // A state that was only just entered has not had its look at the triggers yet.
    for (size_t i = 0; i < _values.size(); ++i) {
        Value& value = _values[i];
        // Triggers are cleared only after all layers have run, so one trigger can move several
        // layers in the same frame. An unused one is dropped if no layer took a transition and no
        // condition looked at it.
        if (_graph->Parameters()[i].isTrigger && (value.used || !(changed || value.awaited))) value.number = 0;
        value.used = value.awaited = false;
    }
}

const AnimatorTransition* Animator::ChooseTransition(int layer) {
    const AnimatorGraph::Machine& machine = _graph->Machines()[layer];
    const size_t state = _runs[layer].state;
    const AnimatorTransition* chosen = nullptr;
    uint64_t chosenTurn = 0;
    for (const auto* transitions : {&machine.fromAny, &machine.states[state].transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            const std::optional<uint64_t> turn = TurnOf(transition, layer);
            // The lowest turn wins: of 3 and 2 it takes 2, and a transition that needs no trigger,
            // at 0, beats both. On a tie the earlier one stays, so those from any state come
            // before the state's own.
            if (!turn || (chosen && *turn >= chosenTurn)) continue;
            // Otherwise an untriggered transition from any state would restart its own target
            // every frame.
            if (transitions == &machine.fromAny && transition.target == state && *turn == 0) continue;
            chosen = &transition;
            chosenTurn = *turn;
        }
    }
    return chosen;
}

// None while the transition is closed; otherwise the turn of its latest trigger, or 0 when it needs none.
std::optional<uint64_t> Animator::TurnOf(const AnimatorTransition& transition, int layer) {
    bool open = !transition.atEnd || CurrentOn(layer)->IsAtEnd();
    uint64_t turn = 0;
    for (const auto& condition : transition.conditions) {
        Value& value = _values[condition.parameter];
        // Marked even when the transition is already closed, so a trigger set early is kept while
        // the state waits for its end.
        value.awaited = true;
        open = open && Holds(condition, value.number);
        if (value.number != 0) turn = std::max(turn, value.turn);
    }
    return open ? std::optional(turn) : std::nullopt;
}

void Animator::Enter(int layer, size_t state, float fade) {
    Leave(layer);
    // The exit event may have disabled the animator, in which case no new state is entered.
    if (!IsActiveAndEnabled()) return;
    Run& run = _runs[layer];
    run.state = state;
    run.entered = true;
    LayerAt(layer).Start(*run.playbacks[state], CurrentState(layer).loops, fade);
    OnStateEnter.RaiseGuarded(CurrentState(layer));
}

void Animator::Leave(int layer) {
    // Clears the flag before raising, so a handler that deactivates the object does not cause a
    // second exit event.
    if (std::exchange(_runs[layer].entered, false)) OnStateExit.RaiseGuarded(CurrentState(layer));
}

}  // namespace tumbleyard
