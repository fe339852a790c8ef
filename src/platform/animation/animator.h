#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/animation/animator_graph.h"
#include "platform/animation/playback/clip_driver.h"

namespace tumbleyard {

// An animation state machine: code sets named parameters, and the graph decides what plays.
//
//     Animator:
//       graph:                                   # or the id of a file; see AnimatorGraph
//         parameters: {Close: trigger}
//         states:
//           open: {clip: {length: 0.3, tracks: {Panel: {scale: [0, 1.1, 1]}}}, to: {close: Close}}
//           close: {clip: {length: 0.2, tracks: {Panel: {scale: [1, 0]}}}}
//
// Each layer takes at most one transition a frame. A trigger stays set until a transition uses it, but is dropped
// once the present states have no use for it, so none goes off long after it was set. Triggers are served in the order
// they were set. Deactivating the object takes the machine back to its start; disabling the component only halts it.
// What the playing clips leave out goes back to the authored pose. See ClipDriver for speed and realTime.
//
// Operations: SetTrigger, Play (each with a name).
class Animator : public ClipDriver {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Prepare(); }
    void OnDisable() override;

    // All of these throw for a name that the graph does not have.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { ValueOf(name).number = value; }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) { return ValueOf(name).number; }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    // Goes straight to the start of a state, with the next animation update.
    void Play(std::string_view state);

    // During a cross-fade, the state that is fading in.
    const AnimatorState& CurrentState(int layer = 0);
    const AnimatorGraph& Graph() const { return *_graph; }

    Event<const AnimatorState&> OnStateEnter;
    Event<const AnimatorState&> OnStateExit;

private:
    struct Value {
        float number = 0;
        // For a trigger: its place in the order of setting, and what this frame's transitions made of it.
        uint64_t turn = 0;
        bool used = false;
        bool awaited = false;
    };
    struct Run {
        std::vector<Playback*> playbacks;
        size_t state = 0;
        bool entered = false;
        std::optional<size_t> requested;
    };

    void BeforeAnimating() override;
    void Prepare();
    void ResetValues();
    Value& ValueOf(std::string_view name);
    const AnimatorTransition* ChooseTransition(int layer);
    std::optional<uint64_t> TurnOf(const AnimatorTransition& transition, int layer);
    void Enter(int layer, size_t state, float fade);
    void Leave(int layer);
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void PlayNamed(const std::string& state) { Play(state); }

    Ref<AnimatorGraph> _graph;
    std::vector<Value> _values;
    std::vector<Run> _runs;
    uint64_t _triggersSet = 0;
};

}  // namespace tumbleyard
