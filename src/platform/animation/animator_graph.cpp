/*
 * Turns a graph as written, full of names, into machines that refer to states and parameters by
 * index. The Written structs take in the whole text first, since a transition may name a state
 * that stands further down. When loading, AnimatorGraph::Describe settles the parameters, then has
 * BuildMachine make the base and each layer. BuildMachine in turn hands each condition to
 * AddAlternatives, which can add several transitions for one written way. A name that cannot be
 * found fails at the node that used it.
 */
#include "platform/animation/animator_graph.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

using Parameters = std::vector<AnimatorGraph::Parameter>;

// A map whose keys are names that content makes up, in the order written.
template <class T>
struct Named {
    struct Item {
        Node::Entry entry;
        T value;
    };
    std::vector<Item> items;
};

// A value that can only be understood once the rest of the graph is known.
struct Unread {};

struct WrittenTransition {
    void Describe(Fields& fields) {
        fields.Required("when", when);
        fields.Optional("fade", fade);
    }

    std::string when;
    std::optional<float> fade;
};

struct WrittenState {
    void Describe(Fields& fields) {
        fields.Optional("clip", clip);
        fields.Optional("speed", speed);
        fields.Optional("loop", loop);
        fields.Optional("to", to);
        // AnimatorState::Length divides by the speed, so 0 cannot be let through.
        fields.Check("speed", speed > 0, "must be above 0");
    }

    Ref<AnimationClip> clip;
    float speed = 1;
    std::optional<bool> loop;
    Named<WrittenTransition> to;
};

struct WrittenMachine {
    void Describe(Fields& fields) {
        fields.Optional("fade", fade);
        fields.Required("states", states);
        fields.Optional("any", any);
        // The start is the state at index 0, so there has to be one.
        fields.Check("states", !states.items.empty(), "must hold at least one state");
    }

    std::optional<float> fade;
    Named<WrittenState> states;
    Named<WrittenTransition> any;
};

}  // namespace

template <class T>
struct FieldCodec<Named<T>> {
    static void Read(Named<T>& named, const Node& node, LoadContext& context) {
        for (const Node::Entry& entry : node.AsMap()) {
            named.items.push_back({entry, {}});
            ReadItem(named.items.back().value, *entry.value, context);
        }
    }

private:
    // Parameters stay as raw entries here; ReadParameter goes back to the entry's node later.
    static void ReadItem(Unread&, const Node&, LoadContext&) {}
    static void ReadItem(WrittenState& state, const Node& node, LoadContext& context) {
        ReadField(state, node, context);
    }
    static void ReadItem(WrittenTransition& transition, const Node& node, LoadContext& context) {
        // `run: isRun` is short for `run: {when: isRun}`.
        node.IsMap() ? ReadField(transition, node, context) : ReadField(transition.when, node, context);
    }
};

namespace {

constexpr float kDefaultFade = 0.1f;

AnimatorGraph::Parameter ReadParameter(const Node::Entry& entry) {
    const std::string& text = entry.value->AsText();
    if (text == "trigger") return {entry.key, true, 0};
    // Switches are held as numbers too, so `isRun: false` starts at 0.
    if (text == "true" || text == "false") return {entry.key, false, text == "true" ? 1.f : 0.f};
    return {entry.key, false, entry.value->AsFloat()};
}

// Each side of an `or` becomes a transition of its own.
void AddAlternatives(const std::string& when, const AnimatorTransition& plain, const Parameters& parameters,
                     const Node& source, std::vector<AnimatorTransition>& transitions) {
    using Test = AnimatorTransition::Condition::Test;
    // Words are split at blanks alone, so `speed>1` would be looked up as one name.
    std::istringstream words(when);
    const auto next = [&words] {
        std::string word;
        words >> word;
        return word;
    };

    // Starting from "or" makes the first pass open a transition. `not isRun or speed < 0.1` gives
    // two: one with isRun IsClear, one with speed Below 0.1. The end of the text yields an empty
    // word, which stops the loop.
    for (std::string joint = "or"; !joint.empty();) {
        if (joint != "or" && joint != "and") source.Fail("expected 'and' or 'or', found '" + joint + "'");
        if (joint == "or") transitions.push_back(plain);

        std::string name = next();
        if (name == "end") {
            transitions.back().atEnd = true;
            joint = next();
            continue;
        }
        const bool negated = name == "not";
        if (negated) name = next();
        const auto parameter = std::ranges::find(parameters, name, &AnimatorGraph::Parameter::name);
        if (parameter == parameters.end()) source.Fail("unknown parameter '" + name + "'");

        AnimatorTransition::Condition condition{static_cast<size_t>(parameter - parameters.begin()),
                                                negated ? Test::IsClear : Test::IsSet};
        joint = next();
        // A sign after a negated name is left in `joint`, so `not speed > 1` fails at the top of
        // the loop.
        if (!negated && (joint == ">" || joint == "<")) {
            condition.test = joint == ">" ? Test::Above : Test::Below;
            if (!(words >> condition.threshold)) source.Fail("expected a number after '" + joint + "'");
            joint = next();
        }
        transitions.back().conditions.push_back(condition);
    }
}

AnimatorGraph::Machine BuildMachine(const WrittenMachine& written, const Parameters& parameters, float fade) {
    const auto& states = written.states.items;
    const auto build = [&](const Named<WrittenTransition>& ways) {
        std::vector<AnimatorTransition> transitions;
        for (const auto& [entry, way] : ways.items) {
            const auto target = std::ranges::find(states, entry.key, [](const auto& it) { return it.entry.key; });
            if (target == states.end()) Node::FailAt(entry, "unknown state '" + entry.key + "'");
            AnimatorTransition plain;
            // This index holds because the loop below adds the states in the order they were
            // written.
            plain.target = target - states.begin();
            // The nearest fade wins: the transition's, then this machine's, then the one passed
            // in. With 0.3 on the transition and 0.1 on the machine, it is 0.3.
            plain.fade = way.fade.value_or(written.fade.value_or(fade));
            AddAlternatives(way.when, plain, parameters, *entry.value, transitions);
        }
        return transitions;
    };

    AnimatorGraph::Machine machine{{}, build(written.any)};
    for (const auto& [entry, state] : states) {
        // A state that does not set `loop` follows its clip; without a clip it does not loop.
        const bool loops = state.loop.value_or(state.clip && state.clip->Loops());
        machine.states.push_back({entry.key, state.clip, state.speed, loops, build(state.to)});
    }
    return machine;
}

}  // namespace

void AnimatorGraph::Describe(Fields& fields) {
    Named<Unread> parameters;
    WrittenMachine base;
    std::vector<WrittenMachine> layers;
    fields.Optional("parameters", parameters);
    base.Describe(fields);
    fields.Optional("layers", layers);
    if (!fields.IsLoading()) return;

    // Conditions are resolved against this list, so it must be complete before a machine is built.
    for (const auto& item : parameters.items) _parameters.push_back(ReadParameter(item.entry));
    const float fade = base.fade.value_or(kDefaultFade);
    _machines.push_back(BuildMachine(base, _parameters, fade));
    for (const WrittenMachine& layer : layers) _machines.push_back(BuildMachine(layer, _parameters, fade));
}

}  // namespace tumbleyard
