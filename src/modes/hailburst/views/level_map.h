#pragma once

#include <vector>

#include "modes/hailburst/levels/level.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class GenerationIteration;

// The picture of one kind of level on the map.
class LevelMapCell : public Component {
public:
    void Describe(Fields& fields) override;

    LevelType GetLevelType() const { return _levelType; }
    Vec2 ImageRectTransform() const { return GetObject().Position(); }

private:
    LevelType _levelType{};
};

// A world's levels in a row, along which the hero's icon moves to the next. Operations: Show.
class LevelMap : public Component {
public:
    void Describe(Fields& fields) override;

    // Throws for a kind of level that has no cell.
    void CreateMap(const GenerationIteration& iteration);
    void Show();
    void Deactivate() { GetObject().SetActive(false); }

private:
    const Template<LevelMapCell>& CellFor(LevelType type) const;

    Ref<Object> _container;
    std::vector<Template<LevelMapCell>> _levelMapPrefabCells;
    Ref<Object> _heroIcon;
    float _moveIconDuration = 1;
    std::vector<Ref<LevelMapCell>> _cells;
    Ref<const GenerationIteration> _currentIteration;
};

}  // namespace tumbleyard::Hailburst
