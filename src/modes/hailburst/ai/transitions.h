#pragma once

#include "modes/hailburst/ai/state_machine.h"

namespace tumbleyard::Hailburst {

class FieldOfView;
class FlyState;

// The base of the transitions that go by a `fieldOfView`.
class SightTransition : public Transition {
public:
    void Describe(Fields& fields) override;

protected:
    bool SeesHero() const;

private:
    Ref<FieldOfView> _fieldOfView;
};

// Taken while the hero is seen.
class VisiblePlayerTransition : public SightTransition {
public:
    void Execute() override {
        if (SeesHero()) ChangeEnemyState();
    }
};

// Taken while the hero is not seen.
class NotVisiblePlayerTransition : public SightTransition {
public:
    void Execute() override {
        if (!SeesHero()) ChangeEnemyState();
    }
};

// Taken once its state has run for `delay` seconds.
class TimerTransition : public Transition {
public:
    void Describe(Fields& fields) override;
    void Execute() override;
    void Exit() override { _currentDelay = 0; }

private:
    float _delay = 0;
    float _currentDelay = 0;
};

// Taken with `transitionChance` percent each time that a flier draws a new direction.
class RandomTransitionFlyToIdle : public Transition {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Roll();

    Ref<FlyState> _flyState;
    float _transitionChance = 0;
    bool _isTransitionToIdle = false;
};

}  // namespace tumbleyard::Hailburst
