#pragma once

#include <string>
#include <vector>

#include "core/saves/link_lock_type.h"
#include "core/scenes/loadable_scene.h"
#include "platform/content/data_asset.h"

namespace tumbleyard {
class Sprite;
class Translations;
}  // namespace tumbleyard

namespace tumbleyard::Core {

class RemoteConfigService;
class SessionProgressService;

// Describes one cross-mode lock. This kind never opens.
class LinkLockData : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void ProvideServices(SessionProgressService& sessionProgressService, RemoteConfigService& remoteConfigService);

    LinkLockType LockType() const { return _lockType; }
    const tumbleyard::Sprite* Sprite() const { return _sprite; }
    bool HasLockScene() const { return _hasLockScene; }
    // Where the player is sent to earn the unlock, and where claiming it leads.
    LoadableScene LockScene() const { return _lockScene; }
    LoadableScene UnlockedScene() const { return _unlockedScene; }
    float LockTime() const;

    // True while the lock is closed.
    virtual bool GetLockPanelState() const { return true; }
    virtual std::string GetLockDescription(const Translations& translations) const {
        (void)translations;
        return {};
    }
    virtual void Unlock() {}

protected:
    SessionProgressService* _sessionProgressService = nullptr;

private:
    LinkLockType _lockType{};
    const tumbleyard::Sprite* _sprite = nullptr;
    bool _hasLockScene = false;
    LoadableScene _lockScene = LoadableScene::Menu;
    LoadableScene _unlockedScene = LoadableScene::Sandbox;
    Ref<RemoteConfigService> _remoteConfigService;
};

// A lock that opens for good after some time in another scene.
class TimerLockData : public LinkLockData {
public:
    bool GetLockPanelState() const override;
    std::string GetLockDescription(const Translations& translations) const override;
    void Unlock() override;
};

// All the locks of the game, at most one of each type.
class LinkLockDatas : public DataAsset {
public:
    void Describe(Fields& fields) override;
    const std::vector<Ref<LinkLockData>>& Datas() const { return _datas; }

private:
    bool TypesAreDistinct() const;

    std::vector<Ref<LinkLockData>> _datas;
};

}  // namespace tumbleyard::Core
