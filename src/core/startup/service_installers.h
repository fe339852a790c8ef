#pragma once

#include "core/ads/ads_service.h"
#include "core/analytics/analytic_service.h"
#include "core/analytics/rate_us_service.h"
#include "core/analytics/remote_config_service.h"
#include "core/links/link_service.h"
#include "platform/content/fields.h"
#include "platform/inject/installer.h"

// The project's installers that need nothing from one another.
namespace tumbleyard::Core {

class AppSettingsService;
class SceneLoader;
class SceneLoaderView;

// Binds the component that its field `service` names.
template <class Service>
class ServiceInstaller : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("service", _service); }
    void InstallBindings(Container& container) override { container.Bind(*_service); }

protected:
    Ref<Service> _service;
};

// Binds and starts the AdsService.
class AdsInstaller : public ServiceInstaller<AdsService> {
public:
    void Awake() override { _service->Initialize(); }
};

// Binds and starts the AnalyticService, and binds the service that reports the app's end.
class AnalyticsInstaller : public ServiceInstaller<AnalyticService> {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
    void Awake() override { _service->Initialize(); }

private:
    Ref<SceneAppExitAnalyticService> _sceneAppExit;
};

// Binds and starts the RemoteConfigService.
class RemoteConfigInstaller : public ServiceInstaller<RemoteConfigService> {
public:
    void Awake() override { _service->Initialize(); }
};

// Binds the RateUsService.
class RateUsInstaller : public ServiceInstaller<RateUsService> {};

// Binds the LinkService, and starts it after everything else has woken.
class LinkInstaller : public ServiceInstaller<LinkService>, public IStartUp {
public:
    void InstallBindings(Container& container) override;
    void Initialize() override { _service->Initialize(); }
};

// Binds the AppSettingsService and applies its settings.
class AppSettingsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
    void Awake() override;

private:
    AppSettingsService* _appSettingsService = nullptr;
};

// Makes and binds the SceneLoader and its overlay.
class SceneLoaderInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Template<SceneLoader> _loader;
    Template<SceneLoaderView> _view;
};

// Binds the TimeService.
class TimeInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace tumbleyard::Core
