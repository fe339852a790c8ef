/*
 * Creates the level's hostages and passes news both ways: a hostage that is hit fails the level
 * through here, and the end of the level reaches the pets through Win or Lose. Initialize collects
 * the points, and Generate then builds one hostage for each. The factory must be set before
 * Generate, and the level service before a hostage can be hit.
 */
#include "modes/plinkard/hostages/hostage_service.h"

#include "core/composition/game_factory.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/hostages/hostage_facade.h"
#include "modes/plinkard/hostages/hostage_pet.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void HostageService::Describe(Fields& fields) {
    fields.Required("dogPrefab", _dogPrefab);
    fields.Required("pandaPrefab", _pandaPrefab);
    fields.Required("elephantPrefab", _elephantPrefab);
    fields.Required("monsterSpawnDelay", _monsterSpawnDelay);
}

void HostageService::Construct(Core::GameFactory& gameFactory) {
    _gameFactory = gameFactory;
}

void HostageService::Initialize() {
    const auto points = GetObject().FindAllInChildren<HostagePoint>(Among::All);
    _points.assign(points.begin(), points.end());
    // Forgets the earlier hostages without destroying them here.
    _hostages.clear();
}

void HostageService::ConstructOld(LevelService& levelService) {
    _levelService = levelService;
}

void HostageService::Generate() {
    for (const HostagePoint* point : _points) {
        HostageFacade& hostage = _gameFactory->Create(PrefabOf(point->Type), &GetObject());
        // Adds to the list, so a second Generate without an Initialize between would put another
        // hostage at each point.
        _hostages.push_back(hostage);
        hostage.Initialize();
        // Gives the hostage its way back to this service, which it uses as soon as something
        // touches it.
        hostage.ConstructOld(*this, _monsterSpawnDelay);
        hostage.SetPosition(point->GetPosition());
    }
}

const Template<HostageFacade>& HostageService::PrefabOf(HostageType type) const {
    switch (type) {
        case HostageType::Panda: return _pandaPrefab;
        case HostageType::Elephant: return _elephantPrefab;
        default: return _dogPrefab;
    }
}

void HostageService::Win() {
    // Hostages that have turned into monsters are in the list too, but their pets are switched off
    // and ignore the call.
    for (const HostageFacade* hostage : _hostages) hostage->Pet().PlayLevelCompleted();
}

void HostageService::Lose() {
    for (const HostageFacade* hostage : _hostages) hostage->Pet().PlayLevelFailed();
}

void HostageService::FailLevel() {
    _levelService->FailLevel();
}

}  // namespace tumbleyard::Plinkard
