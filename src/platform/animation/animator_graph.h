#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace tumbleyard {

// A way into a state, open while all of its conditions hold.
struct AnimatorTransition {
    struct Condition {
        enum class Test { IsSet, IsClear, Above, Below };

        size_t parameter = 0;
        Test test = Test::IsSet;
        float threshold = 0;
    };

    size_t target = 0;
    float fade = 0;
    bool atEnd = false;
    std::vector<Condition> conditions;
};

// One state of an AnimatorGraph.
struct AnimatorState {
    // Seconds for one play; 0 without a clip.
    float Length() const { return clip ? clip->Length() / speed : 0; }

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    bool loops = false;
    std::vector<AnimatorTransition> transitions;
};

// The parameters, states and transitions of an Animator: a file with `asset: AnimatorGraph`, or this in place:
//
//     parameters: {isRun: false, speed: 0, Shoot: trigger, Death: trigger, Revival: trigger}
//     fade: 0.1                                  # seconds of cross-fade, unless a transition has its own
//     states:                                    # the first is the start
//       idle: {clip: hero/idle, to: {run: isRun}}
//       run: {clip: hero/run, speed: 1.2, to: {idle: not isRun or speed < 0.1}}
//       die: {clip: hero/die, loop: false, to: {idle: {when: Revival and end, fade: 0.3}}}
//     any: {die: Death}                          # ways out of every state; tried first
//     layers:                                    # machines of their own, which cover what those before them drive
//       - states: {rest: {}, shoot: {clip: hero/shoot, to: {rest: end}}}
//         any: {shoot: Shoot}
//
// A condition is made of `name`, `not name`, `name > 1`, `name < 1` and `end` (the clip has played through), joined
// by `and` and `or`. Under `any`, only a trigger starts the present state again.
class AnimatorGraph : public DataAsset {
public:
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        float initial = 0;
    };
    struct Machine {
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> fromAny;
    };

    void Describe(Fields& fields) override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    // One for each layer, the base first.
    const std::vector<Machine>& Machines() const { return _machines; }

private:
    std::vector<Parameter> _parameters;
    std::vector<Machine> _machines;
};

}  // namespace tumbleyard
