/*
 * Counts presses of the button on its object and unlocks the secret at a set number; enabling the
 * object starts the count again.
 */
#include "core/settings/open_all_secret.h"

#include "core/saves/session_progress_service.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Core {

void OpenAllSecret::Describe(Fields& fields) {
    fields.Optional("openTouchCount", _openTouchCount);
    fields.Check("openTouchCount", _openTouchCount > 0, "must be at least 1");
}

void OpenAllSecret::Construct(SessionProgressService& sessionProgressService) {
    _sessionProgressService = &sessionProgressService;
    GetObject().Get<Button>().OnClick.Add(this, &OpenAllSecret::OnPressed);
}

void OpenAllSecret::OnPressed() {
    // Tested for equality, so one enabling unlocks once: with 10, the tenth press saves and the
    // eleventh only counts.
    if (++_touchCount == _openTouchCount) _sessionProgressService->SetIsSecretUnlocked(true);
}

}  // namespace tumbleyard::Core
