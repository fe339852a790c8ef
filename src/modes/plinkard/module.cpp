/*
 * Lists the mode's component classes for the type registry, grouped by the area they belong to. A
 * component that content is to use has to be added here as well as written. Many of them find one
 * another at run time with Get or FindInChildren and do not create what they look for, so helpers
 * and plain markers are listed beside the classes that need them. Shared bases such as Point and
 * DisablingLogic are left out, and only the classes derived from them appear.
 */
#include "modes/plinkard/module.h"

#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/enemies/enemies_service.h"
#include "modes/plinkard/enemies/enemy_animator.h"
#include "modes/plinkard/enemies/enemy_facade.h"
#include "modes/plinkard/enemies/hittable_bone.h"
#include "modes/plinkard/enemies/ragdoll_enemy.h"
#include "modes/plinkard/flow/installers.h"
#include "modes/plinkard/flow/level_container.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/flow/level_switcher.h"
#include "modes/plinkard/flow/player_input.h"
#include "modes/plinkard/flow/sprite_stretcher.h"
#include "modes/plinkard/hostages/hostage_facade.h"
#include "modes/plinkard/hostages/hostage_monster.h"
#include "modes/plinkard/hostages/hostage_pet.h"
#include "modes/plinkard/hostages/hostage_service.h"
#include "modes/plinkard/obstacles/breakables.h"
#include "modes/plinkard/obstacles/moving_platform.h"
#include "modes/plinkard/obstacles/rolling_shape.h"
#include "modes/plinkard/obstacles/rope.h"
#include "modes/plinkard/obstacles/shockwave.h"
#include "modes/plinkard/rig/enemy_bones.h"
#include "modes/plinkard/rig/enemy_bones_facade.h"
#include "modes/plinkard/shooter/bullet_plack.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "modes/plinkard/shooter/character.h"
#include "modes/plinkard/shooter/character_service.h"
#include "modes/plinkard/shooter/character_views.h"
#include "modes/plinkard/shooter/character_weapon.h"
#include "modes/plinkard/shooter/weapon_slots.h"
#include "platform/content/type_registry.h"

namespace tumbleyard::Plinkard {

void RegisterTypes(TypeRegistry& types) {
    types
        .Add<PlinkardAudioService, PlinkardSound, PlinkardMusic, PlinkardStateAudioPlayer, PlinkardAudioAnimationLinker,
             GeneralAudioFacade, CharacterAudioFacade, BulletAudioFacade, EnemyAudioFacade, HittableAudioFacade>();
    // The three point classes are declared in points.h, which arrives here through
    // hostage_service.h; without that include this call could stop compiling.
    types.Add<PlinkardInstaller, GameInstaller, LevelSwitcher, LevelContainer, LevelService, PlinkardProgressionRule,
              PlayerInput, BackgroundImageSetter, SpriteStretcher, CharacterPoint, EnemyPoint, HostagePoint>();
    types.Add<Bullet, BulletsPool, BulletPlack, Character, CharacterService, CharacterWeapon, CharacterOneHandView,
              CharacterTwoHandView, AimPoint, WeaponSlotsFacade>();
    types.Add<EnemiesService, RagdollEnemy, GroundedService, HittableBone, PhysicsDamageListener, EnemyFacade,
              EnemyAnimator, AnimationNamesInspector, GhostAnimation>();
    // EnemyBonesFacade and IkDisabler serve the hostages too, as HostageMonster looks for both
    // beside it.
    types.Add<EnemyBonesFacade, EnemyViewBone, EnemyPhysicsBone, EnemyFollowBone, EnemyMainBone,
              EnemyBoneTransformProvider, IkDisabler>();
    // These work as a set: the service creates facades, a facade looks below itself for a monster
    // and a pet, and each of those expects its animator on its own object.
    types.Add<HostageService, HostageFacade, HostageMonster, HostageMonsterAnimator, HostagePet, HostagePetAnimator>();
    // DynamiteLogic reads its blast from a DynamiteInspector, and MovingPlatform needs a
    // MovingPart and MovingPoints below it, so the parts are registered along with their users.
    types.Add<ObstacleService, DynamiteLogic, DynamiteInspector, Shockwave, WoodLogic, WoodInspector, RollingShape,
              MovingPlatform, MovingPart, MovingPoint, Rope, FirstRopeBone, LastRopeBone>();
}

}  // namespace tumbleyard::Plinkard
