/*
 * Binds services that do not depend on each other, adding to the shared template where one needs
 * more than its single component. Some services are components named in the fields, while others
 * are made here or instantiated from templates.
 */
#include "core/startup/service_installers.h"

#include "core/scenes/scene_loader.h"
#include "core/scenes/time_service.h"
#include "core/startup/app_settings_service.h"

namespace tumbleyard::Core {

void AnalyticsInstaller::Describe(Fields& fields) {
    ServiceInstaller::Describe(fields);
    fields.Required("sceneAppExit", _sceneAppExit);
}

void AnalyticsInstaller::InstallBindings(Container& container) {
    container.Bind(*_sceneAppExit);
    ServiceInstaller::InstallBindings(container);
}

void LinkInstaller::InstallBindings(Container& container) {
    ServiceInstaller::InstallBindings(container);
    // The installer binds itself as well, since it is the IStartUp whose Initialize starts the
    // link service.
    container.Bind(*this);
}

void AppSettingsInstaller::InstallBindings(Container& container) {
    _appSettingsService = &container.Bind(container.Make<AppSettingsService>(Use<Application>()));
    // Applied during binding already, so the settings hold before this installer wakes and applies
    // them again.
    _appSettingsService->ApplySetting();
}

void AppSettingsInstaller::Awake() {
    _appSettingsService->ApplySetting();
}

void SceneLoaderInstaller::Describe(Fields& fields) {
    fields.Required("loader", _loader);
    fields.Required("view", _view);
}

void SceneLoaderInstaller::InstallBindings(Container& container) {
    container.Bind(container.Instantiate(_loader));
    // The overlay is placed under this object and deactivated at once, so it does not start out
    // open.
    container.Bind(container.Instantiate(_view, {.parent = &GetObject()})).Deactivate();
}

void TimeInstaller::InstallBindings(Container& container) {
    container.BindNew<TimeService>();
}

}  // namespace tumbleyard::Core
