/*
 * Adds the components of puzzle levels to the type registry, in one function that keeps nothing
 * itself.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/puzzle/ammo.h"
#include "sandbox/shell/puzzle/finger_control.h"
#include "sandbox/shell/puzzle/level_end_conditions.h"
#include "sandbox/shell/puzzle/puzzle_bullet.h"
#include "sandbox/shell/puzzle/puzzle_gun.h"
#include "sandbox/shell/puzzle/puzzle_level.h"

namespace tumbleyard::Sandbox {

void RegisterPuzzleTypes(TypeRegistry& types) {
    // PuzzleShotgun and PuzzleRicochetBullet add no members to their bases, yet each is a type of
    // its own and needs its own entry.
    types.Add<LevelEndConditions, PuzzleRangePickableWeapon, PuzzleShotgun, PuzzleBullet, PuzzleRicochetBullet>();
    types.Add<PuzzleDamagingPhysicsBody, DisableCollision2dForCollidersGroup, CharacterAutoTakeGun>();
    types.Add<FingerFollowInput, CharacterFingerControl, UIWindow, LevelAmmo, LevelAmmoController, LevelAmmoUI>();
    types.Add<PuzzleLevel, PuzzleLevelLemonReward, PuzzleLevelEnemy, PuzzleLevelEnemies, PuzzleLevelLoseUI>();
    types.Add<PuzzleLevelWinUI, LevelRewardConditions>();
}

}  // namespace tumbleyard::Sandbox
