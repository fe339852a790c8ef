/*
 * Shows its object while LinkService reports the lock as closed, hides it otherwise, and passes
 * each push on to that service.
 */
#include "core/links/link_lock_panel.h"

#include "core/links/link_service.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void LinkLockPanel::Describe(Fields& fields) {
    fields.Operation("Push", &LinkLockPanel::Push);
}

void LinkLockPanel::Construct(LinkService& linkService) {
    _linkService = linkService;
}

void LinkLockPanel::Initialize() {
    // An unset LockType stays Unlocked, for which the service answers false, so the panel hides.
    if (_linkService->GetLockPanelState(LockType)) {
        Activate();
    } else {
        Deactivate();
    }
}

void LinkLockPanel::Push() {
    _linkService->LockPanelPush(LockType);
}

}  // namespace tumbleyard::Core
