/*
 * Checks what the perks do in play and how they are offered. A table pairs each perk with a gauge,
 * a function that plays for a while in an opened room and returns one number. The first test opens
 * the same room twice, without and with the perk, and compares each reading with the table. The
 * second takes the perks one by one and checks which cards appear, down to the empty offer at the
 * end.
 */
#include <set>

#include "arena.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/perks/perks_choose_window.h"
#include "modes/hailburst/perks/perks_service.h"
#include "modes/hailburst/weapons/bullet.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {
namespace {

// Something to be counted in a few seconds of play.
using Gauge = std::function<double(Arena&)>;

// Plain fire at a dummy gives 50 in the default 2.2 seconds and 100 in 4, so the numbers in a row
// hold only for its own time.
Gauge DamageDealt(size_t dummy, float seconds = 2.2f) {
    return [=](Arena& arena) {
        arena.player.Wait(seconds);
        return arena.DamageOn(dummy);
    };
}

double DamageFromADeath(Arena& arena) {
    arena.Disarm();
    arena.Kill(0);
    arena.player.Wait(0.5f);
    // The dead enemy has left the list, so index 0 is now the second foe of the row, the one near
    // the death.
    return arena.DamageOn(0);
}

double DamageOnADodger(Arena& arena) {
    EXPECT_TRUE(arena.player.WaitUntil([&] { return arena.player.Find<Bullet>(); }));
    // Disarming with a bullet already in the air limits the reading to what has been fired. The
    // dummy then moves off the line, so that only a bullet that turns can hit it.
    arena.Disarm();
    arena.Enemies()[0]->GetObject().SetPosition({10, 4});
    arena.player.Wait(1);
    return arena.DamageOn(0);
}

double FlewLeft(Arena& arena) {
    bool flewLeft = false;
    arena.During(1.5f, [&] {
        // The right axis points along the flight, so an x below -0.8 means nearly straight left.
        // The flag stays set, as the bullet may be gone by the end.
        for (const Bullet* bullet : arena.player.FindAll<Bullet>()) flewLeft |= bullet->GetObject().Right().x < -0.8f;
    });
    return flewLeft;
}

Gauge HealthAfterAHit(float before, float after) {
    return [=](Arena& arena) {
        arena.player.Wait(before);
        // Takes 230, which leaves 70 of the full 300. CannonHeart leaves 10 because its owner
        // starts from 240.
        arena.TheHero().TryDamage(Arena::kFullHealth - 70);
        arena.player.Wait(after);
        return arena.TheHero().CurrentHealth();
    };
}

double JumpHeight(Arena& arena) {
    arena.player.SetKey(Key::Space, true);
    return arena.PeakWithin(1);
}

double RunInASecond(Arena& arena) {
    arena.player.HoldKey(Key::D, 1);
    // The hero starts at x 3.
    return arena.HeroAt().x - 3;
}

double HeroHeight(Arena& arena) {
    return arena.TheHero().GetObject().Get<Collider>().Bounds().Size().y;
}

double WayInASecond(Arena& arena, const Object& mover) {
    const Vec2 start = mover.Position();
    arena.player.Wait(1);
    return Distance(start, mover.Position());
}

double EnemyBulletSpeed(Arena& arena) {
    arena.Disarm();
    EXPECT_TRUE(arena.player.WaitUntil([&] { return arena.player.Find<EnemyBullet>(); }));
    // The bullet has to stay in flight for the whole second, since its place is read again at the
    // end.
    return WayInASecond(arena, arena.player.Get<EnemyBullet>().GetObject());
}

double WalkUnderFire(Arena& arena) {
    // Gives the first shots time to land, so that a slowing perk is already at work when the
    // measuring starts.
    arena.player.Wait(0.6f);
    return WayInASecond(arena, arena.Enemies()[0]->GetObject());
}

struct PerkCase {
    std::string perk;
    Arena::Foes foes;
    Gauge gauge;
    // Yes-or-no gauges such as FlewLeft fill these with false and true, which become 0 and 1.
    double without;
    double with;
    std::string furniture{};
};

Arena::Foe Dummy(float x, float y = 0) {
    return {"Dummy", {x, y}};
}

TEST_F(Arena, EveryPerkHasItsEffectInPlay) {
    // Stands between the hero at 3 and the dummy at 10, so that InflatableWalls has something to
    // turn the bullets back.
    const std::string wall = "{name: Block, from: hailburst/worlds/meadow/block, at: [7, 0]}";
    const PerkCase cases[] = {
        {"FasterAttackSpeed", {Dummy(6)}, DamageDealt(0, 4), 100, 120},
        {"FasterAttackSpeedTwo", {Dummy(6)}, DamageDealt(0, 4), 100, 120},
        {"IncreasedAttackDamage", {Dummy(6)}, DamageDealt(0), 50, 70},
        {"IncreasedAttackDamageTwo", {Dummy(6)}, DamageDealt(0), 50, 70},
        {"CannonHeart", {Dummy(6)}, DamageDealt(0), 50, 80},
        {"CannonHeart", {}, HealthAfterAHit(0, 0), 70, 10},
        {"DoubleBarreledShotgun", {Dummy(6)}, DamageDealt(0), 50, 100},
        {"SideWinderShot", {Dummy(9), Dummy(10, 1.6f)}, DamageDealt(1, 2.4f), 0, 50},
        {"StabBack", {Dummy(5), Dummy(0.7f)}, DamageDealt(1), 0, 50},
        {"Flamethrower", {Dummy(6)}, DamageDealt(0), 50, 146},
        {"HugeShots", {Dummy(6), Dummy(8, 3)}, DamageDealt(1, 2.4f), 0, 50},
        {"ExplosiveShots", {Dummy(7)}, DamageDealt(0, 0.6f), 10, 40},
        {"ExplosiveShots", {Dummy(7), Dummy(7.5f, 1.5f)}, DamageDealt(1), 0, 15},
        {"HomingShots", {Dummy(10)}, DamageOnADodger, 0, 10},
        {"Boomerang", {Dummy(8)}, FlewLeft, false, true},
        {"InflatableWalls", {Dummy(10)}, FlewLeft, false, true, wall},
        {"ThiefLives", {Dummy(6)}, HealthAfterAHit(0, 5.8f), 70, 85},
        {"ArmoredBubble", {}, HealthAfterAHit(4.2f, 0), 70, Arena::kFullHealth},
        {"Balloon", {}, JumpHeight, 3, 3.7},
        {"Jetpack", {}, JumpHeight, 3, 7},
        {"Flash", {}, RunInASecond, 6.75, 8.4},
        {"Gnome", {}, HeroHeight, 1.2, 0.87},
        {"BulletTime", {{"Spitter", {11, 0}}}, EnemyBulletSpeed, 5.5, 3.3},
        {"FreezingShot", {{"SandSlime", {6, 0}}}, WalkUnderFire, 2.6, 1.8},
        {"DeadlyExplosion", {Dummy(8), Dummy(10)}, DamageFromADeath, 0, 60},
        {"DeadlyIceExplosion", {Dummy(8), Dummy(11)}, DamageFromADeath, 0, 30},
        {"DeadlyLightningStrike", {Dummy(6), Dummy(11, 3)}, DamageFromADeath, 0, 30},
    };
    std::set<std::string> covered;
    for (const PerkCase& row : cases) {
        Open(row.foes, {}, row.furniture);
        // The tolerance is 7% of the expected value. For 100 that admits 93 to 107 and for 120 it
        // admits 111.6 to 128.4, so one cannot pass for the other. An expected 0 has to be met
        // exactly.
        EXPECT_NEAR(row.gauge(*this), row.without, row.without * 0.07) << "without " << row.perk;
        Open(row.foes, {row.perk}, row.furniture);
        EXPECT_NEAR(row.gauge(*this), row.with, row.with * 0.07) << "with " << row.perk;
        covered.insert(row.perk);
    }
    // The 27 rows give 25 names, as CannonHeart and ExplosiveShots have two rows each. A perk
    // added without a row makes the counts differ.
    EXPECT_EQ(covered.size(), player.Get<PerksContainer>().Perks().size());
}

TEST_F(Arena, EveryPerkIsOfferedUntilTakenAndASecondStageOnlyAfterItsFirst) {
    Open();
    PerksService& service = player.Service<PerksService>();
    const auto offer = [&] {
        // Stands in for a fight: the service starts waiting for the spawner, and the event that
        // ends the wait is raised by hand. The order matters, as an event raised first would find
        // no one waiting.
        service.WaitEnemySpawner();
        player.Service<EnemySpawner>().OnAllEnemyDeactivate.Raise();
        player.Wait(0.25f);
        std::set<std::string> titles;
        for (PerksButton* card : player.FindAll<PerksButton>())
            titles.insert(card->GetObject().FindChild("Title")->Get<Text>().GetText());
        return titles;
    };
    Scope counter;
    int choices = 0;
    service.OnPerkSelected.Add(&counter, [&] { ++choices; });

    const std::vector<Ref<PerkBase>>& perks = player.Get<PerksContainer>().Perks();
    for (size_t left = perks.size(); left > 0; --left) {
        const std::set<std::string> titles = offer();
        // Works out how many perks may be offered. An untaken perk with a next stage holds that
        // stage back, so one is taken off for each. When only such a pair is left, left is 2 and
        // reachable is 1, and a single card must appear.
        size_t reachable = left;
        for (const PerkBase* perk : perks) {
            EXPECT_FALSE(perk->IsActive() && titles.contains(perk->Title()));
            if (perk->IsActive() || !perk->NextStage()) continue;
            EXPECT_FALSE(titles.contains(perk->NextStage()->Title()));
            --reachable;
        }
        // The titles form a set, so two cards with the same title would fail here too.
        ASSERT_EQ(titles.size(), std::min<size_t>(reachable, 3));
        player.Tap("Cards/First");
    }
    EXPECT_EQ(choices, 25);
    EXPECT_TRUE(offer().empty());
    // An offer with no cards still raises OnPerkSelected, which takes the count from 25 to 26.
    EXPECT_EQ(choices, 26);
}

}  // namespace
}  // namespace tumbleyard::Hailburst
