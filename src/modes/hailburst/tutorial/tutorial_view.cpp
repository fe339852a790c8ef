/*
 * Finds the panel that belongs to a lesson type, and switches it on or off together with the
 * window around it.
 */
#include "modes/hailburst/tutorial/tutorial_view.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Hailburst {

void TutorialData::Describe(Fields& fields) {
    fields.Required("tutorial", _tutorial);
    fields.Required("tutorialType", _tutorialType);
}

void TutorialView::Describe(Fields& fields) {
    fields.Required("tutorials", _tutorials);
    fields.Required("close", _close);
}

void TutorialView::Start() {
    // The click is only passed on. The window stays open until a listener calls Hide.
    _close->OnClick.Add(this, [this] { OnCloseButton.Raise(); });
}

void TutorialView::SetShown(TutorialType type, bool isShown) {
    const auto lesson = std::find_if(_tutorials.begin(), _tutorials.end(),
                                     [type](const TutorialData& data) { return data.GetTutorialType() == type; });
    // Thrown before anything is switched, so a missing panel leaves the window as it was.
    if (lesson == _tutorials.end()) throw std::runtime_error("there is no panel for " + std::string(NameOf(type)));
    lesson->Tutorial().SetActive(isShown);
    // The window follows the panel, so one lesson has to be hidden before another is shown, or
    // both panels stay active.
    GetObject().SetActive(isShown);
}

}  // namespace tumbleyard::Hailburst
