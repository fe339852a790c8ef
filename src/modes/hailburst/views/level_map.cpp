/*
 * CreateMap builds a row of cells for an iteration, one per level and in the same order, so that a
 * level's number is also the index of its cell. Show opens the map and moves the hero's icon from
 * the last level taken to the one that comes next.
 */
#include "modes/hailburst/views/level_map.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "modes/hailburst/levels/level_plan.h"
#include "platform/base/enum_names.h"
#include "platform/content/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace tumbleyard::Hailburst {

void LevelMapCell::Describe(Fields& fields) {
    fields.Required("levelType", _levelType);
}

void LevelMap::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("levelMapPrefabCells", _levelMapPrefabCells);
    fields.Required("heroIcon", _heroIcon);
    fields.Optional("moveIconDuration", _moveIconDuration);
    fields.Operation("Show", &LevelMap::Show);
}

void LevelMap::CreateMap(const GenerationIteration& iteration) {
    // The exchange empties _cells before the loop, which leaves the list ready for the new cells
    // while the old ones are destroyed.
    for (const LevelMapCell* cell : std::exchange(_cells, {})) cell->GetObject().DestroyNow();
    for (const Template<Level>& level : iteration.Levels())
        _cells.push_back(GetWorld().Instantiate(CellFor(level->GetLevelType()), {.parent = _container}));
    _currentIteration = iteration;
}

const Template<LevelMapCell>& LevelMap::CellFor(LevelType type) const {
    for (const Template<LevelMapCell>& cell : _levelMapPrefabCells)
        if (cell->GetLevelType() == type) return cell;
    throw std::runtime_error("there is no map cell for " + std::string(NameOf(type)));
}

void LevelMap::Show() {
    GetObject().SetActive(true);
    // Without a map the window still opens, but the icon stays where it is.
    if (!_currentIteration || _cells.empty()) return;
    // Cells created since the last layout have no proper place yet, and the icon's path is read
    // from their positions.
    Use<Ui>().UpdateLayout();
    const int taken = _currentIteration->CurrentNumberLevel();
    // A move still running from an earlier Show would pull the icon away from its new start.
    KillTweens(_heroIcon.Get());
    // With 3 levels taken the icon starts on cell 2 and moves to cell 3. With none taken it starts
    // on cell 0, and with all 5 of 5 taken it rests on cell 4.
    _heroIcon->SetPosition(_cells[std::max(taken - 1, 0)]->ImageRectTransform());
    if (taken < std::ssize(_cells)) TweenMove(*_heroIcon, _cells[taken]->ImageRectTransform(), _moveIconDuration);
}

}  // namespace tumbleyard::Hailburst
