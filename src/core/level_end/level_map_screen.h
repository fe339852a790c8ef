#pragma once

#include <map>
#include <vector>

#include "core/level_end/progression_rule.h"
#include "core/screens/screen.h"

namespace tumbleyard::Core {

// The view that shows one kind of level map.
struct LevelMapTypePair {
    void Describe(Fields& fields);

    LevelMapType Type{};
    Ref<Object> View;
};

// Shows the level map that the mode's reward rule asks for.
class LevelMapScreen : public Screen {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    Object& CurrentView() const;

    std::vector<LevelMapTypePair> _mapping;
    Ref<ProgressionRule> _progressionRule;
    std::map<LevelMapType, Ref<Object>> _viewDict;
};

}  // namespace tumbleyard::Core
