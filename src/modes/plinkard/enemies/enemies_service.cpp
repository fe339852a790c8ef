/*
 * Markers below this object become enemies, and the level is completed when the list of living
 * ones runs empty. The calls have an order: `Construct` supplies the factory, `Initialize` gathers
 * the markers, and `ConstructOld` creates an enemy for each, after which `EnemyDied` takes them
 * off the list.
 */
#include "modes/plinkard/enemies/enemies_service.h"

#include <algorithm>

#include "core/composition/game_factory.h"
#include "modes/plinkard/enemies/ragdoll_enemy.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/shooter/character.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void EnemiesService::Variant::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("leftSided", LeftSided);
    fields.Required("rightSided", RightSided);
}

void EnemiesService::Describe(Fields& fields) {
    fields.Required("enemiesList", _enemiesList);
    fields.CheckLoaded(
        "enemiesList", [this] { return HasOneVariantPerMarker(); },
        "must have exactly one variant for each type that a marker names");
}

// `ConstructOld` dereferences its search result without a test, so a marker whose type has no
// variant must be caught here. Duplicates are refused too, since the search would use only the
// first. With no markers the check passes.
bool EnemiesService::HasOneVariantPerMarker() const {
    return std::ranges::all_of(GetObject().FindAllInChildren<EnemyPoint>(Among::All), [&](const EnemyPoint* point) {
        return std::ranges::count(_enemiesList, point->GetEnemyType(), &Variant::Type) == 1;
    });
}

void EnemiesService::Construct(Core::GameFactory& gameFactory) {
    _gameFactory = gameFactory;
}

void EnemiesService::Initialize() {
    const auto points = GetObject().FindAllInChildren<EnemyPoint>(Among::All);
    _points.assign(points.begin(), points.end());
    // Enemies are created later, in `ConstructOld`, so the list starts empty.
    _enemies.clear();
}

void EnemiesService::ConstructOld(LevelService& levelService) {
    _levelService = levelService;
    const float shooterX = levelService.GetCharacter().GetObject().Position().x;
    for (const EnemyPoint* point : _points) {
        const Variant& variant = *std::ranges::find(_enemiesList, point->GetEnemyType(), &Variant::Type);
        // The template is named for the side it faces: a marker at x 2 with the shooter at 5 gets
        // `RightSided`. One at exactly the shooter's x gets `LeftSided`.
        const bool isLeftOfShooter = point->GetPosition().x < shooterX;
        RagdollEnemy& enemy =
            _gameFactory->Create(isLeftOfShooter ? variant.RightSided : variant.LeftSided, &GetObject());
        enemy.Initialize();
        enemy.SetPosition(point->GetPosition());
        enemy.ConstructOld(*this);
        _enemies.push_back(enemy);
    }
}

void EnemiesService::EnemyDied(RagdollEnemy& enemy) {
    // Erased before the test, so that the last enemy's own death leaves the list empty. A level
    // without markers isn't completed from here, as the test runs only on a death.
    std::erase(_enemies, &enemy);
    if (_enemies.empty()) _levelService->CompleteLevel();
}

}  // namespace tumbleyard::Plinkard
