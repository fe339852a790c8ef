/*
 * Describes the locks on links and keeps track of which are open. A lock counts as closed until
 * its type is in the set held by the session progress, and Unlock adds it there. ProvideServices
 * must come before the lock's state, time or description is asked for.
 */
#include "core/links/link_lock_data.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/remote_config_service.h"
#include "core/saves/session_progress_service.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/services/translations.h"

namespace tumbleyard::Core {

void LinkLockData::Describe(Fields& fields) {
    fields.Required("lockType", _lockType);
    fields.Required("sprite", _sprite);
    fields.Optional("hasLockScene", _hasLockScene);
    fields.Optional("lockScene", _lockScene);
    fields.Optional("unlockedScene", _unlockedScene);
}

void LinkLockData::ProvideServices(SessionProgressService& sessionProgressService,
                                   RemoteConfigService& remoteConfigService) {
    _sessionProgressService = &sessionProgressService;
    _remoteConfigService = remoteConfigService;
}

float LinkLockData::LockTime() const {
    return _remoteConfigService->GetFloat(RemoteFloatType::LinkLockTime);
}

bool TimerLockData::GetLockPanelState() const {
    return !_sessionProgressService->LinkLockSet().contains(LockType());
}

std::string TimerLockData::GetLockDescription(const Translations& translations) const {
    // The time is rounded up and kept from going below zero: 29.2 shows as 30 seconds and -5 as 0.
    return translations.Format("To unlock, play another mode for\n{0} seconds",
                               static_cast<int>(std::ceil(std::max(0.f, LockTime()))));
}

void TimerLockData::Unlock() {
    std::set<LinkLockType>& unlocked = _sessionProgressService->LinkLockSet();
    // The insert reports false for a type that is already open, so a repeated unlock stores
    // nothing.
    if (unlocked.insert(LockType()).second) _sessionProgressService->SetLinkLockSet(unlocked);
}

void LinkLockDatas::Describe(Fields& fields) {
    fields.Required("datas", _datas);
    // Unlocking goes by type, so two locks of one type would open together.
    fields.CheckLoaded(
        "datas", [this] { return TypesAreDistinct(); }, "must not hold two locks of one type");
}

bool LinkLockDatas::TypesAreDistinct() const {
    std::set<LinkLockType> seen;
    // A repeated type makes the insert report false, which ends the search. An empty list passes.
    return std::ranges::all_of(_datas,
                               [&](const Ref<LinkLockData>& data) { return seen.insert(data->LockType()).second; });
}

}  // namespace tumbleyard::Core
