#pragma once

#include <algorithm>
#include <vector>

#include "modes/hailburst/composition/all_services.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// Runs routines for classes that are no components.
class ICoroutineService : public IService {
public:
    virtual TaskHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(TaskHandle routine) = 0;
    virtual void StopAllCoroutines() = 0;
};

// Runs them on a component of the scene, so that they end with it.
class SceneCoroutineService : public ICoroutineService {
public:
    explicit SceneCoroutineService(Component& host) : _host(host) {}

    TaskHandle StartCoroutine(Routine routine) override { return _host->StartRoutine(std::move(routine)); }
    void StopCoroutine(TaskHandle routine) override { routine.Stop(); }
    void StopAllCoroutines() override { _host->StopAllRoutines(); }

private:
    Ref<Component> _host;
};

// Something that starts afresh when the level plan does.
class IReloaded {
public:
    virtual ~IReloaded() = default;
    virtual void Reload() = 0;
};

// Tells those who asked for it that the level plan starts again.
class ReloadService : public IService {
public:
    void Add(IReloaded& reloaded) { _reloadeds.push_back(&reloaded); }
    void Remove(IReloaded& reloaded) {
        if (const auto entry = std::find(_reloadeds.begin(), _reloadeds.end(), &reloaded); entry != _reloadeds.end())
            _reloadeds.erase(entry);
    }
    void Reload() {
        for (IReloaded* reloaded : _reloadeds) reloaded->Reload();
    }

private:
    std::vector<IReloaded*> _reloadeds;
};

}  // namespace tumbleyard::Hailburst
