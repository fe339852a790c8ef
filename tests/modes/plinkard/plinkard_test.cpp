/*
 * Plays the Plinkard scene through a simulated player and checks what can be seen, counted or
 * heard in it. Each fixture test starts with Open, which writes the progress record before it
 * loads the scene, and then acts by taps or by direct calls on components. The helpers share one
 * player, and whatever they fetch from it belongs to the level open at that moment, so tests fetch
 * again after a replay. The later tests run through tables of levels, taps or faulty templates,
 * and the last one builds its own players to vary the screen size.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/links/link_service.h"
#include "core/saves/session_progress_service.h"
#include "modes/plinkard/audio/plinkard_audio.h"
#include "modes/plinkard/enemies/enemies_service.h"
#include "modes/plinkard/enemies/enemy_facade.h"
#include "modes/plinkard/enemies/hittable_bone.h"
#include "modes/plinkard/enemies/ragdoll_enemy.h"
#include "modes/plinkard/flow/level_container.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/hostages/hostage_facade.h"
#include "modes/plinkard/obstacles/breakables.h"
#include "modes/plinkard/obstacles/moving_platform.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "modes/plinkard/shooter/character.h"
#include "modes/plinkard/shooter/character_views.h"
#include "modes/plinkard/shooter/character_weapon.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig/skeleton_bone.h"
#include "platform/audio/audio_source.h"
#include "platform/inject/container.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/outlines.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/world_text.h"
#include "platform/scene/hierarchy.h"
#include "platform/ui/ui.h"
#include "playtest/player.h"
#include "support/world_test.h"

namespace tumbleyard::Plinkard {
namespace {

using WorldPoint = Playtest::Target::WorldPoint;

struct PlinkardGame : ErrorFreeTest {
    // The level to play follows from how many are completed, so Open(5) stores 4. The record is
    // read, changed in one field and written back, which keeps its other fields, and it has to be
    // stored before the scene loads.
    void Open(int levelNumber) {
        auto& progress = player.Service<Core::SessionProgressService>();
        Core::PlinkardData record = progress.PlinkardData();
        record.LevelsCompleted = levelNumber - 1;
        progress.SetPlinkardData(record);
        player.LoadScene("Plinkard");
        if (Object* tutorial = player.Find("Tutorial")) tutorial->SetActive(false);
        // This time counts as part of the level's running time. Tests that depend on the moment of
        // a shot take the 0.2 seconds off their own wait.
        player.Wait(0.2f);
    }
    LevelState State() const { return player.Get<LevelService>().State(); }
    // Waits for any result and only then compares it, so a wrong result fails at once instead of
    // using up the time. It is false as well when the level is still undecided after
    // withinSeconds, and it returns immediately if the level had ended before the call.
    bool Ends(LevelState state, float withinSeconds = 3) {
        return player.WaitUntil([&] { return State() != LevelState::Playing; }, withinSeconds) && State() == state;
    }
    // Fires from anywhere, as the shooter's own weapon.
    Bullet& Fire(Vec2 from, Vec2 direction) {
        player.Get<CharacterWeapon>().Shoot(from, Normalized(direction));
        // Get yields one Bullet of the scene, so the result is sure to be this shot only if no
        // other bullet is there. Callers that fire volleys ignore it.
        return player.Get<Bullet>();
    }
    // Puts a template into the level that is being played.
    Object& Put(const std::string& id, Vec2 position) {
        return player.Service<Container>().Instantiate(
            player.Service<Content>().GetTemplate(id),
            {.parent = &player.Get<LevelService>().GetObject(), .position = position});
    }
    // Counts by object name and only while the effect plays, so an effect object that merely
    // exists adds nothing.
    int PlayingEffects(const std::string& name) const {
        return static_cast<int>(std::ranges::count_if(
            player.FindAll<ParticleSystem>(),
            [&](const ParticleSystem* effect) { return effect->GetObject().Name() == name && effect->IsPlaying(); }));
    }
    std::string PetState() const { return player.Find("Hostage/Pet")->Get<Animator>().CurrentState().name; }
    // The mode's sounds that play at some moment of the next few seconds.
    std::set<PlinkardSoundType> Heard(float seconds) {
        std::set<PlinkardSoundType> heard;
        // Looks after every single frame, because a short sound could start and end between two
        // wider looks. The set keeps a sound once however many frames it lasts. The call itself
        // moves the game on by the given seconds, so callers need no extra wait.
        for (int frame = 0; frame < seconds * Playtest::Player::kFramesPerSecond; ++frame) {
            player.Step();
            for (const PlinkardSound* sound : player.FindAll<PlinkardSound>())
                if (sound->GetObject().Get<AudioSource>().IsPlaying()) heard.insert(sound->Type());
        }
        return heard;
    }

    Playtest::Player player;
};

TEST_F(PlinkardGame, TheLoopingLevelsRepeatAfterTheFirstOnes) {
    Open(1);
    const LevelContainer& levels = player.Get<LevelContainer>();
    // Index 7 is still among the first levels and 8 opens the looping ones, of which there are
    // twelve. Index 8 + 12 * 5 + 3 is 71, which lies 63 past the start of the loop; 63 leaves 3
    // when divided by 12, so it is level 11 again. Comparing addresses proves that it is the same
    // object and not an equal copy.
    EXPECT_EQ(levels.GetLevel(7).GetObject().Parent()->Name(), "First");
    EXPECT_EQ(levels.GetLevel(8).GetObject().Parent()->Name(), "Looping");
    EXPECT_EQ(&levels.GetLevel(8 + 12), &levels.GetLevel(8));
    EXPECT_EQ(&levels.GetLevel(8 + 12 * 5 + 3), &levels.GetLevel(11));
}

TEST_F(PlinkardGame, ReplayIsIgnoredFromTheResultUntilItsScreenCloses) {
    Open(1);
    player.Tap(*player.Find("Enemy/Torso"));
    ASSERT_TRUE(Ends(LevelState::Win));
    EXPECT_EQ(player.Service<Core::SessionProgressService>().PlinkardData().LevelsCompleted, 1);
    // The reference turns false once its service is destroyed. That it still holds after the tap
    // shows that no reload took place, which a look at the state alone would not prove.
    const Ref<LevelService> won = player.Get<LevelService>();
    player.Tap("Replay");
    EXPECT_TRUE(won);
    ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("LEVEL 1"); }));
}

TEST_F(PlinkardGame, ReplaysLeaveNothingBehind) {
    Open(2);
    // The count is taken from a freshly opened level, and after a hundred replays it must match
    // exactly, so a single object left behind by any replay is enough to fail.
    const size_t objects = player.GetWorld().Objects().Count();
    for (int replay = 0; replay < 100; ++replay) {
        Fire({2.6f, -2.9f}, {1, 0});
        // Waiting for the blood makes the replay interrupt a level with a hit and a running
        // effect, which is when there is most to clear away.
        ASSERT_TRUE(player.WaitUntil([&] { return PlayingEffects("Blood") > 0; }, 1));
        player.Tap("Replay");
        ASSERT_EQ(player.Count("Plinkard.Bullet"), 0);
    }
    EXPECT_EQ(player.GetWorld().Objects().Count(), objects);
}

TEST_F(PlinkardGame, TheHiddenUnlockBreaksLimbsWithoutBlood) {
    player.Service<Core::SessionProgressService>().SetIsSecretUnlocked(true);
    Open(1);
    // The bone is hit directly, with no bullet involved, so the outcome depends on the hit alone.
    // The unlock is set before Open so that it already holds while the level is built.
    player.Get<HittableBone>().GetHit({1, 0});
    player.Step(2);
    EXPECT_EQ(State(), LevelState::Win);
    EXPECT_EQ(PlayingEffects("Blood"), 0);
    EXPECT_EQ(player.Count("HingeJoint"), 4);
}

TEST_F(PlinkardGame, AFingerLostWhileAimingFiresNothing) {
    Open(1);
    const WorldPoint enemy{{4.2f, -1.6f}};
    player.Press(enemy);
    ASSERT_TRUE(player.Find("Shooter/Laser"));
    // The finger is cancelled before it is let go, so the release that follows must not count as
    // the end of an aim. The later tap on the same point shows that the weapon still works after a
    // cancelled aim.
    player.GetWorld().Get<Input>().CancelFinger(0);
    player.LetGo();
    EXPECT_EQ(player.Count("Plinkard.Bullet"), 0);
    EXPECT_FALSE(player.Find("Shooter/Laser"));
    player.Tap(enemy);
    EXPECT_TRUE(Ends(LevelState::Win));
}

TEST_F(PlinkardGame, ABulletMirrorsAtFullSpeedUntilItsHitsAreUsed) {
    Open(1);
    Bullet& bullet = Fire({-4, 0}, {0.2f, 1});
    Rigidbody& body = bullet.GetObject().Get<Rigidbody>();
    const Vec2 fired = body.Velocity();
    int bounces = 0;
    for (Vec2 last = fired; bullet.GetObject().IsActive(); player.Step()) {
        // A bounce is a change of sign in the vertical speed, so the comparison adds 1 for it and
        // 0 otherwise. Hits that turn only the horizontal speed are not counted. The first pass
        // compares the fired velocity with itself and adds nothing.
        bounces += body.Velocity().y * last.y < 0;
        last = body.Velocity();
        // Mirroring on an upright or level surface turns (x, y) into (-x, y) or (x, -y), so the
        // absolute values stay those of the shot. Any loss of speed or slanted deflection would
        // change them.
        ASSERT_TRUE(Near(glm::abs(last), fired, 0.01f));
    }
    EXPECT_EQ(bounces, 3);
}

TEST_F(PlinkardGame, ARecalledBulletGetsAWholeNewLifetime) {
    Open(1);
    auto& pool = player.Get<BulletsPool>();
    // More than the pool starts with, so that some are made late.
    const auto fireVolley = [&] {
        for (int i = 0; i < 20; ++i) Fire({-7, 2}, {1, 0});
    };
    fireVolley();
    player.Wait(2);
    // The first volley has used two seconds by now. If its timers outlived the recall, reused
    // bullets would vanish one to two seconds into the second volley, before the check at three
    // seconds that still expects all 20. A lifetime therefore has to end between three and four
    // seconds after the shot.
    pool.PushAllBullets();
    EXPECT_EQ(player.Count("Plinkard.Bullet"), 0);
    fireVolley();
    player.Wait(3);
    EXPECT_EQ(player.Count("Plinkard.Bullet"), 20);
    player.Wait(1);
    EXPECT_EQ(player.Count("Plinkard.Bullet"), 0);
}

TEST_F(PlinkardGame, AChainSpreadsWithDistanceAndEachExplosiveGoesOffOnce) {
    Open(10);
    auto& first = player.Find("Dynamite")->Get<DynamiteLogic>();
    first.GetHit({});
    player.Step(3);
    const ParticleSystem& smoke = player.Find("Blast")->Get<ParticleSystem>();
    const size_t puffs = smoke.Count();
    // Hits the same explosive a second time while its blast is going on. A second explosion would
    // add puffs, so an unchanged count proves the hit was ignored. The reference has to stay valid
    // until here, which means the object may not be destroyed by the first hit itself.
    first.GetHit({});
    player.Step(3);
    EXPECT_EQ(smoke.Count(), puffs);
    // Three remain after six frames, two a tenth of a second later and none at the win. The steps
    // show that the explosion travels outwards instead of setting off everything in one frame.
    EXPECT_EQ(player.Count("DynamiteLogic"), 3);
    player.Wait(0.1f);
    EXPECT_EQ(player.Count("DynamiteLogic"), 2);
    EXPECT_TRUE(Ends(LevelState::Win));
    EXPECT_EQ(player.Count("DynamiteLogic"), 0);
}

TEST_F(PlinkardGame, WoodArmsAfterAMomentAndTakesThoseOnItAlong) {
    Open(16);
    player.Tap("Replay");
    const std::vector<WoodLogic*> planks = player.FindAll<WoodLogic>();
    // This hard hit comes straight after the replay, before the planks are armed, and the tiny one
    // follows when time has passed. Neither may break anything, so all three planks are still
    // counted.
    planks[0]->GetHit({0, 5});
    player.Wait(0.2f);
    planks[0]->GetHit({0, 0.001f});
    EXPECT_EQ(player.Count("WoodLogic"), 3);

    // No time passes between the tiny hit and this one, so strength is the only difference between
    // them. The states below are read without a frame in between, which requires a hit to settle
    // the result within the call.
    planks[0]->GetHit({0, 5});
    EXPECT_EQ(State(), LevelState::Playing);
    planks[2]->GetHit({0, 5});
    EXPECT_EQ(State(), LevelState::Win);

    Open(16);
    // The level is opened afresh because the one before is already won. The middle plank of the
    // list decides differently from the outer two, so the order in which FindAll returns them
    // matters here.
    player.FindAll<WoodLogic>()[1]->GetHit({0, 5});
    EXPECT_EQ(State(), LevelState::Lose);
}

TEST_F(PlinkardGame, APetFearsTheAimLineAndHidesAMonster) {
    Open(5);
    // The point lies half a unit above the hostage's origin, and it is kept as a value, so it can
    // still be used after the pet is gone.
    const Vec2 pet = player.Get<HostageFacade>().GetObject().Position() + Vec2{0, 0.5f};
    player.Press(WorldPoint{pet});
    player.Wait(0.2f);
    EXPECT_EQ(PetState(), "fear");
    // The finger stays down from the press on, so moving it only swings the aim line away and
    // fires nothing. The bullets below come from Fire.
    player.Move(WorldPoint{{-5, 2}});
    player.Wait(0.2f);
    EXPECT_EQ(PetState(), "idle");

    Fire(pet - Vec2{1.5f, 0}, {1, 0});
    ASSERT_TRUE(Ends(LevelState::Lose));
    // A bullet that is still bouncing about could hit the monster before the second shot does.
    // Recalling them all leaves that shot as the only possible cause.
    player.Get<BulletsPool>().PushAllBullets();
    player.Wait(0.7f);
    EXPECT_FALSE(player.Sees("Hostage/Pet"));
    EXPECT_TRUE(player.Sees("Monster/Follow"));

    Fire(pet - Vec2{1.5f, 0}, {1, 0});
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("Monster/Physics"));
}

TEST_F(PlinkardGame, PlatformsVisitTheirPointsInOrder) {
    for (const auto& [level, expected] : {std::pair{8, "0101"}, std::pair{15, "01230"}}) {
        Open(level);
        const std::vector<MovingPoint*> points = player.FindAll<MovingPoint>();
        const Object& part = player.Get<MovingPart>().GetObject();
        std::string visits;
        const auto noteVisit = [&] {
            for (size_t i = 0; i < points.size(); ++i) {
                // Being within 0.15 of a point counts as a visit. The platform stays that close
                // for several frames, so an index is written only if it is not already the last
                // one. Indices are single digits, which holds for fewer than ten points.
                const bool isThere = Distance(part.Position(), points[i]->GetObject().Position()) < 0.15f;
                if (isThere && !visits.ends_with(std::to_string(i))) visits += std::to_string(i);
            }
            return visits == expected;
        };
        // Level 8 goes to and fro between two points, giving 0101, while level 15 goes round four
        // and returns to the start, giving 01230. The string only grows, so a wrong visit can
        // never be made good and shows up in the failure message.
        EXPECT_TRUE(player.WaitUntil(noteVisit, 15)) << visits;
    }
}

TEST_F(PlinkardGame, ASkeletonEnemyDancesFallsAndGivesUpItsGhost) {
    Open(1);
    Object& figure = Put("plinkard/skeleton-enemy", {0, -1});
    auto& enemy = figure.Get<EnemyFacade>();
    // The test placed this figure itself, so it also initializes it before using it.
    enemy.Initialize();
    const auto isIn = [&](const char* state) { return figure.Get<Animator>().CurrentState().name == state; };
    EXPECT_TRUE(player.WaitUntil([&] { return isIn("dance"); }, 5.1f));
    enemy.PlayFearAnimation();
    // Six seconds are longer than the 5.1 within which the dance had to begin, so a dance that was
    // still due would have replaced the fear by now.
    player.Wait(6);
    EXPECT_TRUE(isIn("fear"));

    enemy.ActivateRagdoll({-1, 0});
    enemy.ActivateGhost();
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Level/Ghost"); }, 30));
    const Vec2 body = figure.FindChild("Figure/Body")->Position();
    // The figure was placed at height -1, so a body below -2.5 has really fallen. The ghost must
    // rise from where the body lies, not from where the figure once stood.
    EXPECT_LT(body.y, -2.5f);
    EXPECT_TRUE(Near(player.Find("Level/Ghost")->Position(), body, 0.05f));
}

// Counted clockwise, the four directions below are at 30, 80, 100 and 260 degrees. Only 30 is
// allowed as it is. 80 goes back to 70 and 100 on to 110, so each lands on its own side of the
// forbidden gap, and 260 is held at 230.
TEST_F(PlinkardGame, TheTwoHandViewTakesItsBoneOverAndKeepsOutOfTheLimits) {
    Open(1);
    Object& figure = Put("plinkard/skeleton-enemy", {0, -1});
    auto& view = figure.Get<CharacterTwoHandView>();
    view.Initialize();
    view.StartAiming({});
    EXPECT_EQ(figure.FindChild("Handle")->Get<SkeletonBone>().GetMode(), SkeletonBone::Mode::Override);
    view.StopAiming({});
    EXPECT_FALSE(figure.FindChild("Laser")->IsActive());
    // The angle is measured from the target round to the left, so it counts clockwise.
    for (const auto& [towards, angle] : {std::pair{-30.f, 30.f}, {-80.f, 70.f}, {-100.f, 110.f}, {100.f, 230.f}})
        EXPECT_NEAR(view.CalculateRotation(DirectionOf(towards), {}), angle, 0.01);
}

// The shots of plinkard.play, by level: how long to wait first, then where to tap, three seconds apart.
struct Solution {
    int level;
    float wait;
    std::vector<Vec2> taps;
};

TEST_F(PlinkardGame, EveryLevelHasASolutionThatAHandCanHit) {
    const Solution solutions[] = {
        {1, 0.5f, {{-1.04f, -2.24f}}},
        {2, 0.5f, {{3, -2.9f}, {-4.2f, -0.4f}}},
        {3, 0.5f, {{-2.96f, 0.29f}}},
        {4, 0.5f, {{-2.14f, -0.23f}, {-1.37f, -1.63f}}},
        {5, 0.5f, {{-1.78f, -0.42f}}},
        {6, 0.5f, {{-2.8f, 0.15f}}},
        {7, 0.5f, {{-2.2f, 0.17f}}},
        {8, 2.6f, {{-2.9f, 0.24f}}},
        {9, 0.5f, {{-2.04f, -0.8f}, {-1.7f, -1.56f}}},
        {10, 0.5f, {{-4.77f, 0.85f}}},
        {11, 0.5f, {{2.44f, 0.37f}, {-1.75f, 0.8f}}},
        {12, 0.5f, {{-2.65f, -0.34f}}},
        {13, 0.5f, {{-4.46f, 0.7f}}},
        {14, 0.5f, {{-3.45f, 3.3f}, {-2, 1.17f}}},
        {15, 0.5f, {{2.54f, 0.29f}, {-2.54f, 0.29f}}},
        {16, 0.5f, {{1.89f, -4.28f}, {-1.89f, -4.28f}}},
        {17, 0.5f, {{-3.11f, -0.26f}}},
        {18, 0.5f, {{-4.84f, 0.88f}, {-3.08f, -0.56f}}},
        {19, 0.5f, {{3.21f, 2.54f}}},
        {20, 0.5f, {{-4.46f, -0.48f}, {1.24f, 0.37f}}},
    };
    // A hand that misses by a degree either way about the shoulder still wins.
    for (const auto& [level, wait, taps] : solutions)
        for (const float miss : {-1.f, 1.f}) {
            Open(level);
            // The table counts its waits from the opening of the level, and Open has already used
            // 0.2 seconds. A wait of 2.6 leaves 2.4 here.
            player.Wait(wait - 0.2f);
            for (const Vec2& tap : taps) {
                // The shoulder is read again for every tap, and turning the tap about it changes
                // the direction of the shot but not the distance. At five units a degree shifts
                // the tap by about 0.09.
                const Vec2 shoulder = player.Find("Shooter/Arm")->Position();
                player.Tap(WorldPoint{shoulder + Rotated(tap - shoulder, miss)});
                player.Wait(3);
            }
            EXPECT_TRUE(Ends(LevelState::Win, 4)) << "level " << level << ", " << miss << " degrees off";
        }
}

TEST_F(PlinkardGame, EveryShotHitBounceAndKillIsHeard) {
    using enum PlinkardSoundType;
    struct Case {
        int level;
        std::vector<Vec2> taps;
        std::set<PlinkardSoundType> sounds;
    };
    const Case cases[] = {
        {1, {{4.2f, -1.6f}}, {Shot, EnemyShot}},
        {1, {{-5, 3}}, {Shot, BulletReflection, BulletRicochet}},
        {4, {{-2.14f, -0.23f}, {-1.37f, -1.63f}}, {BoxCrash, EnemyShot}},
        {7, {{-2.2f, 0.17f}}, {StoneShot, StoneSpin, EnemyShot}},
        {10, {{-4.77f, 0.85f}}, {BarrelExp, DynamiteBoxExp, DynamiteCrateExp, FireworksExp, EnemyShot}},
        {13, {{-4.46f, 0.7f}}, {BoxCrash, WheelRoll, DynamiteCrateExp, EnemyShot}},
    };
    for (const auto& [level, taps, sounds] : cases) {
        Open(level);
        player.Wait(1);
        std::set<PlinkardSoundType> heard;
        for (const Vec2& tap : taps) {
            player.Tap(WorldPoint{tap});
            // Heard lets the three seconds between taps pass while it listens, so there is no
            // separate wait in which a sound could be missed.
            heard.merge(Heard(3));
        }
        // Sounds beyond those listed are allowed; only a missing one fails. The check needs both
        // ranges sorted, which sets are.
        EXPECT_TRUE(std::ranges::includes(heard, sounds)) << "level " << level;
    }
}

// Each shot goes straight at a living enemy, in turn, until the bullets run out.
TEST_F(PlinkardGame, MostLevelsAfterTheSecondAreNotWonByAimingStraightAtTheEnemies) {
    std::vector<int> straightforward;
    for (int level = 3; level <= 20; ++level) {
        Open(level);
        // The list of the living is read anew for each shot, so the dead drop out and the index
        // wraps round the rest: with two alive, shots 0, 1 and 2 go at the first, the second and
        // the first again. The remainder needs at least one living enemy.
        for (int shot = 0; State() == LevelState::Playing && player.Get<CharacterWeapon>().CanShoot(); ++shot) {
            const auto& living = player.Get<EnemiesService>().LivingEnemies();
            Object& enemy = living[shot % living.size()]->GetObject();
            player.Tap(WorldPoint{enemy.FindChild("Torso")->Position() + Vec2{0, 0.15f}});
            player.Wait(3);
        }
        // A level that has already ended answers at once, and one whose last bullet is still under
        // way gets four more seconds. Only wins are noted, by number, so that a failure lists
        // them.
        if (Ends(LevelState::Win, 4)) straightforward.push_back(level);
    }
    // The first two are won that way; of the other eighteen, fewer than half may be.
    EXPECT_LT(straightforward.size(), 9u) << testing::PrintToString(straightforward);
}

TEST_F(PlinkardGame, FaultyLevelsAreContentErrors) {
    // Listed twice in the second case, since two variants break the rule just as an empty list
    // does. Every case builds on a working template and spoils one thing, so that the expected
    // message can be traced to it.
    const std::string red = "{type: Red, leftSided: plinkard/enemies/red-left, rightSided: plinkard/enemies/red}";
    const std::pair<std::string, std::string> cases[] = {
        {"{from: plinkard/levels/01-first-shot, children: [{name: Enemies, components: {EnemiesService: {enemiesList: "
         "[]}}}]}",
         "exactly one variant"},
        {"{from: plinkard/levels/01-first-shot, children: [{name: Enemies, components: {EnemiesService: {enemiesList: "
         "[" +
             red + ", " + red + "]}}}]}",
         "exactly one variant"},
        {"{from: plinkard/props/mover, components: {MovingPlatform: {type: Cycle}}}", "needs a MovingPoint"},
        {"{from: plinkard/props/mover, children: [{components: {MovingPoint: {}}}]}", "two for PingPong"},
        {"{from: plinkard/skeleton-enemy, components: {EnemyAnimator: {maxAnimationInterval: 12}}}", "from 5 to 10"},
        {"{from: plinkard/scene, children: [{name: Levels, components: {LevelContainer: {loopingLevelsContainer: "
         "/Camera}}}]}",
         "at least one level"},
    };
    Content& content = player.Service<Content>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case gets an id of its own, so no definition replaces another, and its errors are
        // taken before the next case runs.
        const std::string id = "plinkard/faulty-" + std::to_string(i);
        content.Define(id, cases[i].first);
        Guarded(nullptr, [&] { content.Check(id); });
        EXPECT_TRUE(Mentions(TakeErrors(), cases[i].second)) << id;
    }
}

// Where a figure is drawn on the screen, in pixels from the bottom left: its body and its words, not its effects.
template <class Figure>
std::vector<std::pair<std::string, Rect>> FiguresOnScreen(const Playtest::Player& player) {
    const Camera& camera = *player.GetWorld().Get<Drawing>().MainCamera();
    std::vector<std::pair<std::string, Rect>> figures;
    for (const Figure* figure : player.FindAll<Figure>()) {
        // Stays empty until something visible is found, so a figure that draws nothing is left out
        // instead of being reported with an empty area. Each further part widens the area: (10,
        // 10) to (20, 20) joined with (15, 5) to (30, 12) gives (10, 5) to (30, 20).
        std::optional<Rect> drawn;
        const auto add = [&](const Drawable& drawable) {
            if (!drawable.IsActiveAndEnabled()) return;
            const Rect pixels = BoundsOf(camera.View(), drawable.Bounds());
            drawn = drawn ? Including(Including(*drawn, pixels.min), pixels.max) : pixels;
        };
        // The word template is needed because the type of the figure depends on a template
        // parameter; without it the angle bracket would be read as a comparison.
        for (const SpriteRenderer* sprite : figure->GetObject().template FindAllInChildren<SpriteRenderer>())
            add(*sprite);
        for (const WorldText* words : figure->GetObject().template FindAllInChildren<WorldText>()) add(*words);
        if (drawn) figures.emplace_back(figure->GetObject().Path(), *drawn);
    }
    return figures;
}

// The countdown of a link lock stays over the level while the player plays on. It hides none of those that the player
// aims with, aims at or has to spare, in any level, while they fidget and gloat, on a wide screen or a squarer one.
TEST(PlinkardUnlockCountdown, HidesNoShooterRobberOrHostageInAnyLevel) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        // Declared before the player so that it also catches errors from building the player and
        // loading the scene.
        const LogCapture log;
        Playtest::Player player({.width = width, .height = height});
        player.LoadScene("Plinkard");
        // Counted from the scene itself, so a level added to either group is tested without a
        // change here.
        const int levels = static_cast<int>(player.Find("Levels/First")->Children().size() +
                                            player.Find("Levels/Looping")->Children().size());
        // Overlaps are gathered in a set and judged at the end, so one run names every figure that
        // is covered, once per level and screen size, however many looks found it.
        std::set<std::string> covered;
        for (int level = 1; level <= levels; ++level) {
            auto& progress = player.Service<Core::SessionProgressService>();
            Core::PlinkardData record = progress.PlinkardData();
            record.LevelsCompleted = level - 1;
            progress.SetPlinkardData(record);
            const Ref<LevelService> before = player.Get<LevelService>();
            player.Get<Core::LinkService>().LockPanelPush(Core::LinkLockType::Snipergun);
            player.Wait(0.3f);
            player.Tap("Accept");
            // Accepting replaces the level. Without the check that the old service is gone, the
            // wait could end on the level that is about to be destroyed, and the card and figures
            // would be taken from there.
            ASSERT_TRUE(player.WaitUntil([&] { return !before && player.Find<LevelService>(); }));
            const Object& card = *player.Find("Countdown/Safe/Card");
            // Robbers fidget for seven to nine seconds, then gloat with their arms up.
            for (int look = 0; look < 44; ++look) {
                player.Wait(0.25f);
                // The card has to be in view at each look, or there would be nothing to overlap
                // and the test would pass for the wrong reason. The demand for exactly one shooter
                // below guards the list of figures in the same way.
                ASSERT_TRUE(player.Sees("Countdown/Safe/Card"));
                const Rect area = *player.GetWorld().Get<Ui>().ScreenRect(card);
                std::vector<std::pair<std::string, Rect>> figures = FiguresOnScreen<Character>(player);
                ASSERT_EQ(figures.size(), 1u) << "level " << level;
                for (auto& figure : FiguresOnScreen<RagdollEnemy>(player)) figures.push_back(figure);
                for (auto& figure : FiguresOnScreen<HostageFacade>(player)) figures.push_back(figure);
                for (const auto& [path, rect] : figures)
                    if (rect.Overlaps(area))
                        covered.insert(fmt::format("{} in level {} at {}x{}", path, level, width, height));
            }
        }
        EXPECT_THAT(covered, testing::IsEmpty());
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tumbleyard::Plinkard
