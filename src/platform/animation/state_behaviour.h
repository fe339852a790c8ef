#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tumbleyard {

class Animator;
struct AnimatorState;

// The base of components that act while an Animator is in one state. It sits on the Animator's object or below it.
//
// Fields: state (its name). A subclass that overrides Describe or Awake calls the one here too.
class StateBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    // Also called when the Animator's object is deactivated in that state.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}

private:
    bool FindsState() const;

    std::string _state;
};

}  // namespace tumbleyard
