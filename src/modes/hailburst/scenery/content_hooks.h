#pragma once

#include <string>
#include <vector>

#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// Leaves a copy of `effect` where its object is, which outlasts an object that is about to go. Operations: Spawn.
class EffectSpawner : public Component {
public:
    void Describe(Fields& fields) override;

    void Spawn() { GetWorld().Instantiate(_effect, {.position = GetObject().Position()}); }

private:
    Template<> _effect;
};

// Named calls on the scene's objects, for templates, which cannot refer to those themselves:
//
//     SceneCues: {cues: [{name: won, calls: {target: /Canvas/Win, call: SetActive, with: true}}]}
//     onComplete: {class: SceneCues, call: Cue, with: won}
class SceneCues : public Component {
public:
    void Describe(Fields& fields) override;

    // Throws for a name that it does not have.
    void Cue(const std::string& name);

private:
    struct Entry {
        void Describe(Fields& fields);

        std::string name;
        BoundCalls calls;
    };

    std::vector<Entry> _cues;
};

}  // namespace tumbleyard::Hailburst
