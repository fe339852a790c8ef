/*
 * Declares the service that owns the hostage prefabs and keeps references to the points and the
 * hostages made from them. It stands between the hostages and the level service, so that a hostage
 * needs to know only this class.
 */
#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "modes/plinkard/flow/points.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class GameFactory;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class HostageFacade;
class LevelService;

// Puts a hostage at each HostagePoint below it, and tells them how the level ended.
class HostageService : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::GameFactory& gameFactory);
    void Initialize() override;
    // Separate from Construct, and needed before FailLevel can be called.
    void ConstructOld(LevelService& levelService);

    void Generate();
    void Win();
    void Lose();
    void FailLevel();

private:
    const Template<HostageFacade>& PrefabOf(HostageType type) const;

    Template<HostageFacade> _dogPrefab;
    Template<HostageFacade> _pandaPrefab;
    Template<HostageFacade> _elephantPrefab;
    // Handed to each hostage in Generate, so a later change would not reach those already made.
    float _monsterSpawnDelay = 0;
    // Filled by Initialize; points added below the object afterwards get no hostage until it runs
    // again.
    std::vector<Ref<HostagePoint>> _points;
    Ref<LevelService> _levelService;
    Ref<Core::GameFactory> _gameFactory;
    std::vector<Ref<HostageFacade>> _hostages;
};

}  // namespace tumbleyard::Plinkard
