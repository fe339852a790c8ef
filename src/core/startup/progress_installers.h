#pragma once

#include "platform/inject/installer.h"

// The project's installers that stand on the save files. Each binds, and wakes, after the one it refers to.
namespace tumbleyard::Core {

class CoinsService;
class GameSettingsService;
class GlobalAudioService;
class SessionProgressService;

// Reads the save files and binds the SessionProgressService.
class SessionProgressInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
    // Throws before this installer has bound.
    Core::SessionProgressService& SessionProgressService() const;

private:
    Core::SessionProgressService* _sessionProgressService = nullptr;
};

// Binds the CoinsService.
class CoinsInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
    void Awake() override;
    // Throws before this installer has bound.
    Core::CoinsService& CoinsService() const;

private:
    Ref<SessionProgressInstaller> _sessionProgressInstaller;
    Core::CoinsService* _coinsService = nullptr;
};

// Binds the GameSettingsService.
class GameSettingsInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
    void Awake() override;
    // Throws before this installer has bound.
    GameSettingsService& SettingsService() const;

private:
    Ref<SessionProgressInstaller> _sessionProgressInstaller;
    GameSettingsService* _settingsService = nullptr;
};

// Binds the project-wide audio service.
class GlobalAudioServiceInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
    void Awake() override;

private:
    Ref<GlobalAudioService> _globalAudioService;
    Ref<GameSettingsInstaller> _settingsInstaller;
};

}  // namespace tumbleyard::Core
