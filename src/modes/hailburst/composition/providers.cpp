/*
 * Connects the scene's data to the installers. Each provider declares its fields by name in
 * Describe, and its getters then hand out the templates or scene objects that were filled in.
 * Getters that return a reference to a scene object dereference their Ref, so they must not be
 * called before the fields are filled. The field names are the keys of the scene data, so renaming
 * one means changing that data too.
 */
#include "modes/hailburst/composition/providers.h"

#include <fmt/format.h>

#include <stdexcept>

#include "modes/hailburst/blasts/explosion.h"
#include "modes/hailburst/blasts/ice_explosion.h"
#include "modes/hailburst/blasts/lightning_strike.h"
#include "modes/hailburst/debug/status_window.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/input/input_window.h"
#include "modes/hailburst/levels/camera_mover.h"
#include "modes/hailburst/perks/perk_base.h"
#include "modes/hailburst/perks/perks_choose_window.h"
#include "modes/hailburst/run/game.h"
#include "modes/hailburst/tutorial/tutorial_view.h"
#include "modes/hailburst/views/level_map.h"
#include "modes/hailburst/views/run_views.h"
#include "modes/hailburst/weapons/bullet.h"
#include "platform/base/enum_names.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void CoreProviders::Describe(Fields& fields) {
    fields.Required("hero", _hero);
    fields.Required("game", _game);
    fields.Required("cameraMover", _cameraMover);
}

void EnemiesProvider::Describe(Fields& fields) {
    fields.Required("enemies", _enemies);
}

// Reads the type from each template itself, so no enemy is instantiated to find it. Of two
// templates with the same type the later one is not reached, and an empty list throws for every
// type. The result refers into _enemies, so it is valid while that list is unchanged.
const Template<EnemyBase>& EnemiesProvider::GetEnemy(EnemyType type) const {
    for (const Template<EnemyBase>& enemy : _enemies)
        if (enemy->GetEnemyType() == type) return enemy;
    throw std::runtime_error(fmt::format("Prefab type {} not found in EnemiesProvider", NameOf(type)));
}

void PoolsProvider::Describe(Fields& fields) {
    fields.Required("bullet", _bullet);
    fields.Required("enemyBullet", _enemyBullet);
    fields.Required("explosion", _explosion);
    fields.Required("iceExplosion", _iceExplosion);
    fields.Required("lightningStrike", _lightningStrike);
}

void ServicesProvider::Describe(Fields& fields) {
    fields.Required("perksContainer", _perksContainer);
}

void ViewProvider::Describe(Fields& fields) {
    fields.Required("perksChooseWindow", _perksChooseWindow);
    fields.Required("winWindow", _winWindow);
    fields.Required("loseView", _loseView);
    fields.Required("levelSwitcherView", _levelSwitcherView);
    fields.Required("levelMap", _levelMap);
    fields.Required("inputWindow", _inputWindow);
    fields.Required("tutorialView", _tutorialView);
    // Optional, so the pointer may stay null; ViewsInstaller tests it before binding.
    fields.Optional("statusWindow", _statusWindow);
}

}  // namespace tumbleyard::Hailburst
