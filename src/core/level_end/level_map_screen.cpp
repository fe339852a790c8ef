/*
 * Shows one of several map views, chosen by the progression rule's map type. Initialize builds the
 * lookup and hides the views, so it must run before the screen is opened or closed.
 */
#include "core/level_end/level_map_screen.h"

#include "platform/content/fields.h"

namespace tumbleyard::Core {

void LevelMapTypePair::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("view", View);
}

void LevelMapScreen::Describe(Fields& fields) {
    fields.Required("mapping", _mapping);
    fields.Required("progressionRule", _progressionRule);
}

void LevelMapScreen::Initialize() {
    for (const LevelMapTypePair& pair : _mapping) {
        // If a type is listed twice, the later view replaces the earlier one, and both are hidden.
        _viewDict[pair.Type] = pair.View;
        pair.View->SetActive(false);
    }
}

void LevelMapScreen::Activate() {
    Screen::Activate();
    CurrentView().SetActive(true);
}

void LevelMapScreen::Deactivate() {
    CurrentView().SetActive(false);
    Screen::Deactivate();
}

Object& LevelMapScreen::CurrentView() const {
    // A type with no view in the mapping throws std::out_of_range.
    return *_viewDict.at(_progressionRule->LevelMapType());
}

}  // namespace tumbleyard::Core
