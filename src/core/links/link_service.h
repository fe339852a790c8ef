#pragma once

#include <map>

#include "core/saves/link_lock_type.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class LinkLockData;
class LinkLockDatas;
class LinkLockWindow;
class LinkUnlockedWindow;
class RemoteConfigService;
class SceneLoader;
class SessionProgressService;

// Knows which cross-mode locks are closed, and leads the player through opening one.
class LinkService : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SessionProgressService& sessionProgressService, RemoteConfigService& remoteConfigService,
                   SceneLoader& sceneLoader);
    void Initialize();

    // True while a lock of this type should be shown.
    bool GetLockPanelState(LinkLockType lockType) const;
    // Offers the way to open the lock.
    void LockPanelPush(LinkLockType lockType);

private:
    void Play(LinkLockData& data);

    Ref<LinkLockWindow> _lockWindow;
    Ref<LinkUnlockedWindow> _unlockedWindow;
    Ref<LinkLockDatas> _linkLockDatas;
    SessionProgressService* _sessionProgressService = nullptr;
    Ref<RemoteConfigService> _remoteConfigService;
    Ref<SceneLoader> _sceneLoader;
    std::map<LinkLockType, Ref<LinkLockData>> _datas;
};

}  // namespace tumbleyard::Core
