/*
 * Maps each lock type to its data and leads the player through the two windows that open a lock.
 * Initialize has to follow Construct, because it hands the constructed services to the locks and
 * fills the map that the other methods search. A push shows the lock window; agreeing there loads
 * the lock's scene and starts the countdown window, whose button loads the unlocked scene.
 */
#include "core/links/link_service.h"

#include "core/analytics/remote_config_service.h"
#include "core/links/link_lock_data.h"
#include "core/links/link_windows.h"
#include "core/saves/session_progress_service.h"
#include "core/scenes/scene_loader.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void LinkService::Describe(Fields& fields) {
    fields.Required("lockWindow", _lockWindow);
    fields.Required("unlockedWindow", _unlockedWindow);
    fields.Required("linkLockDatas", _linkLockDatas);
}

void LinkService::Construct(SessionProgressService& sessionProgressService, RemoteConfigService& remoteConfigService,
                            SceneLoader& sceneLoader) {
    _sessionProgressService = &sessionProgressService;
    _remoteConfigService = remoteConfigService;
    _sceneLoader = sceneLoader;
}

void LinkService::Initialize() {
    for (const Ref<LinkLockData>& data : _linkLockDatas->Datas()) {
        data->ProvideServices(*_sessionProgressService, *_remoteConfigService);
        // If two entries shared a type, emplace would keep the first.
        _datas.emplace(data->LockType(), data);
    }
    _lockWindow->Deactivate();
    _unlockedWindow->Deactivate();
    _sceneLoader->OnLoad.Add(_unlockedWindow.Get(), &LinkUnlockedWindow::Deactivate);
}

bool LinkService::GetLockPanelState(LinkLockType lockType) const {
    // The secret opens all locks at once; below, a type without data also counts as open.
    if (lockType == LinkLockType::Unlocked || _sessionProgressService->IsSecretUnlocked()) return false;
    const auto found = _datas.find(lockType);
    return found != _datas.end() && found->second->GetLockPanelState();
}

void LinkService::LockPanelPush(LinkLockType lockType) {
    const auto found = _datas.find(lockType);
    if (found != _datas.end()) _lockWindow->Show(*found->second, [this, data = found->second] { Play(*data); });
}

void LinkService::Play(LinkLockData& data) {
    // Show comes after Load because OnLoad deactivates the unlocked window: raised within Load, it
    // would otherwise end the countdown just started.
    _sceneLoader->Load(data.LockScene());
    _unlockedWindow->Show(data, [this, scene = data.UnlockedScene()] { _sceneLoader->Load(scene); });
}

}  // namespace tumbleyard::Core
