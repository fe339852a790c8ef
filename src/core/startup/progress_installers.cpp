/*
 * Builds the services that rest on the save files and hands each to the installers that refer to
 * it. Binding runs down a chain: the save loader feeds the session progress, which feeds the coins
 * and the settings, and the settings feed the audio. The makers of the session progress, coins and
 * settings keep a pointer to their service for the next installer to ask for. Initialize calls
 * wait for Awake.
 */
#include "core/startup/progress_installers.h"

#include <stdexcept>

#include "core/audio/global_audio.h"
#include "core/coins/coins_service.h"
#include "core/saves/save_load_service.h"
#include "core/saves/session_progress_service.h"
#include "core/settings/game_settings_service.h"
#include "platform/content/fields.h"
#include "platform/services/application.h"

namespace tumbleyard::Core {
namespace {

// Guards the pointer behind an accessor. It is null until InstallBindings has run, so if the coins
// are listed before the session progress, binding stops here with the name of the service that is
// missing.
template <class Service>
Service& Bound(Service* service) {
    if (!service) throw std::logic_error("The installer of " + std::string(kTypeName<Service>) + " is listed too late");
    return *service;
}

}  // namespace

void SessionProgressInstaller::InstallBindings(Container& container) {
    auto& saveLoadService = container.Make<SaveLoadService>(Use<Application>().DataFolder());
    // `Core::` is needed because inside the class the bare name finds the accessor, not the type.
    _sessionProgressService = &container.Bind(container.Make<Core::SessionProgressService>(saveLoadService));
}

SessionProgressService& SessionProgressInstaller::SessionProgressService() const {
    return Bound(_sessionProgressService);
}

void CoinsInstaller::Describe(Fields& fields) {
    fields.Required("sessionProgressInstaller", _sessionProgressInstaller);
}

void CoinsInstaller::InstallBindings(Container& container) {
    _coinsService =
        &container.Bind(container.Make<Core::CoinsService>(_sessionProgressInstaller->SessionProgressService()));
}

void CoinsInstaller::Awake() {
    CoinsService().Initialize();
}

CoinsService& CoinsInstaller::CoinsService() const {
    return Bound(_coinsService);
}

void GameSettingsInstaller::Describe(Fields& fields) {
    fields.Required("sessionProgressInstaller", _sessionProgressInstaller);
}

void GameSettingsInstaller::InstallBindings(Container& container) {
    _settingsService =
        &container.Bind(container.Make<GameSettingsService>(_sessionProgressInstaller->SessionProgressService()));
}

void GameSettingsInstaller::Awake() {
    SettingsService().Initialize();
}

GameSettingsService& GameSettingsInstaller::SettingsService() const {
    return Bound(_settingsService);
}

void GlobalAudioServiceInstaller::Describe(Fields& fields) {
    fields.Required("globalAudioService", _globalAudioService);
    fields.Required("settingsInstaller", _settingsInstaller);
}

void GlobalAudioServiceInstaller::InstallBindings(Container& container) {
    // Handed over while binding, so that the audio service has its settings before Awake
    // initializes it.
    _globalAudioService->ProvideSettings(_settingsInstaller->SettingsService());
    // Bound under the general audio type rather than its own class.
    container.BindAs<AudioService<GlobalSoundType, GlobalMusicType>>(*_globalAudioService);
}

void GlobalAudioServiceInstaller::Awake() {
    _globalAudioService->Initialize();
}

}  // namespace tumbleyard::Core
