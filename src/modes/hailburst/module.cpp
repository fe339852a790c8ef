/*
 * Hands the mode's classes to the type registry in one pass, so that content can refer to them.
 * The lists go roughly by area: setup and services, levels, hero, weapons, enemies, enemy states
 * and transitions, perks, and lastly the tutorial and on-screen views. Nothing is created here and
 * no state is kept.
 */
#include "modes/hailburst/module.h"

#include "modes/hailburst/ai/facing_states.h"
#include "modes/hailburst/ai/field_of_view.h"
#include "modes/hailburst/ai/flying_states.h"
#include "modes/hailburst/ai/simple_states.h"
#include "modes/hailburst/ai/state_machine.h"
#include "modes/hailburst/ai/transitions.h"
#include "modes/hailburst/ai/walking_state.h"
#include "modes/hailburst/blasts/explosion.h"
#include "modes/hailburst/blasts/ice_explosion.h"
#include "modes/hailburst/blasts/lightning_strike.h"
#include "modes/hailburst/composition/installers.h"
#include "modes/hailburst/composition/providers.h"
#include "modes/hailburst/debug/fps.h"
#include "modes/hailburst/debug/status_window.h"
#include "modes/hailburst/enemies/contact_attacks.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/enemies/enemy_gun.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "modes/hailburst/hero/armored_bubble.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/hero/hero_movement.h"
#include "modes/hailburst/hero/hero_sensors.h"
#include "modes/hailburst/hero/hero_views.h"
#include "modes/hailburst/input/input_window.h"
#include "modes/hailburst/levels/camera_mover.h"
#include "modes/hailburst/levels/level.h"
#include "modes/hailburst/levels/level_markers.h"
#include "modes/hailburst/levels/level_plan.h"
#include "modes/hailburst/levels/level_zones.h"
#include "modes/hailburst/perks/enemy_perks.h"
#include "modes/hailburst/perks/gun_perks.h"
#include "modes/hailburst/perks/hero_perks.h"
#include "modes/hailburst/perks/perk_base.h"
#include "modes/hailburst/perks/perks_choose_window.h"
#include "modes/hailburst/run/game.h"
#include "modes/hailburst/scenery/content_hooks.h"
#include "modes/hailburst/scenery/parallax_effector.h"
#include "modes/hailburst/tutorial/tutorial_trigger.h"
#include "modes/hailburst/tutorial/tutorial_view.h"
#include "modes/hailburst/views/health_bar.h"
#include "modes/hailburst/views/level_map.h"
#include "modes/hailburst/views/run_views.h"
#include "modes/hailburst/weapons/bullet.h"
#include "modes/hailburst/weapons/flamethrower.h"
#include "modes/hailburst/weapons/gun.h"
#include "modes/hailburst/weapons/shot_points.h"
#include "platform/content/type_registry.h"

namespace tumbleyard::Hailburst {

// A class meant for content needs its header above and its name in one of these lists. The names
// are template arguments, so a misspelt one stops the build, but a class left out altogether
// compiles without complaint.
void RegisterTypes(TypeRegistry& types) {
    types.Add<CoreInstaller, ServicesInstaller, ViewsInstaller, PoolsInstallers, CoreProviders, EnemiesProvider,
              PoolsProvider, ServicesProvider, ViewProvider, InputWindow, JumpButton, Game>();
    // AllLevelsData is a data asset while Portal and HealZone are components, so the registry
    // takes both kinds. WorldData has no entry: it is a plain struct held by value in
    // AllLevelsData, with a Describe of its own.
    types.Add<AllLevelsData, Level, HeroPoint, EnemyPoint, Confiner, Platform, FlyingEnemyBlocker, Portal, HealZone,
              CameraMover, ParallaxEffector, EffectSpawner, SceneCues>();
    // The perks reach HeroMovement, HeroPerksView and ArmoredBubble through Hero, so BalloonPerk,
    // for one, depends on two of these parts as well as on the hero.
    types.Add<Hero, HeroMovement, HeroGroundCheck, HeroPlatformCheck, HeroAnimator, HeroPerksView, ArmoredBubble>();
    types.Add<Gun, ShotPoints, Bullet, FlamethrowerGun, FlamethrowerAttack, Explosion, IceExplosion, IceShard,
              LightningStrike>();
    types.Add<EnemyBase, BossOneEyed, Sabretooth, Shooter, Sniper, EnemyHealthBar, VisibilityCheck, EnemyAnimator,
              EnemyGun, EnemyShootingPoints, EnemyBullet, EnemyMeleeAttack, RepulsionZone>();
    types.Add<EnemyStateMachine, IdleEnemyState, DeadEnemyState, ShootEnemyAttack, StopAimState, StopRotateState,
              TurnState, AimingState, TurnRotateState, WalkingEnemyState, SettingRoute, FlyState,
              MovingRandomDirectionState, FieldOfView>();
    types.Add<Transition, VisiblePlayerTransition, NotVisiblePlayerTransition, TimerTransition,
              RandomTransitionFlyToIdle>();
    // PerkBase, EnemyPerk, HeroPerk and HeroPercentPerk are absent because they are abstract and
    // cannot be instantiated. The second stages are listed although they add no code to their
    // parents, since content needs a separate type to name for each. PerksContainer finds perks by
    // their base class, so a new perk needs an entry here but no change there.
    types.Add<PerksContainer, PerksChooseWindow, PerksButton, ArmoredBubblePerk, BalloonPerk, BoomerangPerk,
              BulletTimePerk, CannonHeartPerk, DeadlyExplosionPerk, DeadlyIceExplosionPerk, DeadlyLightningStrikePerk,
              DoubleBarreledShotgunPerk, ExplosiveShotsPerk, FasterAttackSpeedPerk, FasterAttackSpeedTwoPerk,
              FlamethrowerPerk, FlashPerk, FreezingShotPerk, GnomePerk, HomingShotsPerk, HugeShotsPerk,
              IncreasedAttackDamagePerk, IncreasedAttackDamageTwoPerk, InflatableWallsPerk, JetpackPerk,
              SideWinderShotPerk, StabBackPerk, ThiefLivesPerk>();
    types.Add<TutorialTrigger, TutorialView, HealthBar, LevelMap, LevelMapCell, LevelSwitcherView, WinWindow, LoseView,
              LoadWindow, UIContext, StatusWindow, FpsCounter, FpsDisplay>();
}

}  // namespace tumbleyard::Hailburst
