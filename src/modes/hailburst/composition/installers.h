#pragma once

#include <vector>

#include "platform/inject/container.h"
#include "platform/inject/installer.h"

namespace tumbleyard::Core {
class IInitializable;
class ScenePhysics;
}  // namespace tumbleyard::Core

namespace tumbleyard::Hailburst {

class AllLevelsData;
class AllServices;
class CoreProviders;
class EnemiesProvider;
class Hero;
class IInputService;
class PoolsProvider;
class ServicesProvider;
class ViewProvider;

// An installer that later starts what it has bound, in binding order.
class StartingInstaller : public Installer, public IStartUp {
public:
    void Initialize() override;

protected:
    template <class Contract, class Instance>
    void BindAs(Container& container, Instance& instance);
    template <class T>
    void Bind(Container& container, T& instance) {
        BindAs<T>(container, instance);
    }

private:
    std::vector<Core::IInitializable*> _initializableInstansces;
};

// Binds the hero, the level plan and the run flow. List it after the ServicesInstaller: its start builds a level.
class CoreInstaller : public StartingInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Hero& GetHero(Container& container) const;

    Ref<CoreProviders> _coreProviders;
    Ref<EnemiesProvider> _enemiesProvider;
    Ref<AllLevelsData> _allLevelsData;
    Ref<Core::ScenePhysics> _scenePhysics;
};

// Binds the mode's services and enters them in the service locator.
class ServicesInstaller : public StartingInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    template <class T>
    void BindService(Container& container, T& service);
    static IInputService& GetInputService(Container& container);

    Ref<ServicesProvider> _servicesProvider;
    AllServices* _allServices = nullptr;
};

// Binds the HUD and the windows.
class ViewsInstaller : public StartingInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<ViewProvider> _viewProvider;
};

// Binds the pools of bullets and blasts.
class PoolsInstallers : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<PoolsProvider> _poolsProvider;
};

}  // namespace tumbleyard::Hailburst
