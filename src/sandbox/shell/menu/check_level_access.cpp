/*
 * Opens or blocks a location card according to the saved progress of another level. SetCheckConfig
 * checks at once, so Construct must have supplied the data loader by then; CheckAccses can be
 * called again to read the progress anew.
 */
#include "sandbox/shell/menu/check_level_access.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void CheckLevelAccess::Describe(Fields& fields) {
    fields.Required("blockObject", _blockObject);
    fields.Required("baseButton", _baseButton);
    fields.Optional("redrawButton", _redrawButton);
    fields.Optional("image", _image);
    fields.Optional("ableColor", _ableColor);
    fields.Optional("disableColor", _disableColor);
    fields.Optional("name", _name);
    fields.Optional("ableColorText", _ableColorText);
    fields.Optional("disableColorText", _disableColorText);
}

void CheckLevelAccess::SetCheckConfig(const LevelConfig* config) {
    _checkCompleteLevel = config;
    CheckAccses();
}

void CheckLevelAccess::CheckAccses() {
    // The first card of a list has no level before it and gets null here, so it keeps its present
    // state.
    if (!_checkCompleteLevel) return;
    const std::vector<LevelData>& levels = _dataLoader->GetSnapshot().LevelDataList.Levels;
    // A level that isn't in the saved list counts as not completed, so an empty list blocks the
    // card.
    Show(std::any_of(levels.begin(), levels.end(), [this](const LevelData& level) {
        return level.ID == _checkCompleteLevel->ID && level.IsCompleted;
    }));
}

void CheckLevelAccess::Show(bool open) {
    if (_redrawButton) {
        // With _redrawButton set the image has to be there, while the name may be left out.
        _image->SetColor(open ? _ableColor : _disableColor);
        if (_name) _name->SetColor(open ? _ableColorText : _disableColorText);
    }
    _blockObject->SetActive(!open);
    _baseButton->SetInteractable(open);
}

}  // namespace tumbleyard::Sandbox
