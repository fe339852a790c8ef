/*
 * Sets up a fight in the real Hailburst scene: Open replaces the plan's tutorial rooms with bare
 * ones built from a list of foes, loads the scene and moves on to the room with the foes. Tests
 * then advance the game through During or PeakWithin and read the hero and the enemies through the
 * short accessors. All of them work on the one player, so Open has to come before anything that
 * lives in the scene is asked for.
 */
#pragma once

#include <fmt/format.h>

#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/levels/levels_generator.h"
#include "modes/hailburst/perks/perk_base.h"
#include "platform/content/content.h"
#include "playtest/player.h"
#include "support/world_test.h"

namespace tumbleyard::Hailburst {

// The real scene, with a bare room in place of the tutorial. The hero starts at x = 3.
class Arena : public ErrorFreeTest {
public:
    struct Foe {
        std::string type;
        Vec2 at;
    };
    using Foes = std::vector<Foe>;

    static constexpr float kFullHealth = 300;
    static constexpr int kDummyHealth = 1000;
    static constexpr float kStandingHeight = 0.465f;

    Arena() {
        // A target that just stands: it starts in Stand and loses its Touch part. Doubled braces
        // come out of fmt as single ones; the lone pair takes the health.
        Library().Define("hailburst/enemies/dummy", fmt::format(R"(
from: hailburst/enemies/parts/enemy
components: {{EnemyBase: {{enemyType: Dummy, maxHealth: {}}}, EnemyStateMachine: {{startState: Stand}}}}
children:
  - {{name: View/Skeleton/Body/Art, components: {{SpriteRenderer: {{sprite: hailburst/enemies/art/dummy}}}}}}
  - {{name: Touch, remove: true}}
  - {{name: Stand, components: {{IdleEnemyState: {{enemyAnimator: /View}}}}}}
)",
                                                                kDummyHealth));
    }

    // The perks are taken before the foes are made. `furniture` is more children of the room, in YAML. `nextFoes`,
    // when there are any, wait in a bare room that comes next.
    void Open(const Foes& foes = {}, const std::vector<std::string>& perks = {}, const std::string& furniture = "",
              const Foes& nextFoes = {}) {
        // The empty first room gives a place to take the perks in; SwitchNextLevel below then
        // leads into the foes' room with the perks already on.
        Plan().TutorialLevelPool = {Room({}, ""), Room(foes, furniture)};
        if (!nextFoes.empty()) Plan().TutorialLevelPool.push_back(Room(nextFoes, ""));
        player.LetGo();
        player.LoadScene("Hailburst");
        for (const std::string& name : perks) Perk(name).On();
        player.Service<LevelsGenerator>().SwitchNextLevel();
        player.Wait(0.1f);
    }

    Content& Library() const { return player.Service<Content>(); }
    AllLevelsData& Plan() const { return Library().GetAsset<AllLevelsData>("hailburst/plan"); }
    Hero& TheHero() const { return player.Get<Hero>(); }
    Vec2 HeroAt() const { return TheHero().GetObject().Position(); }
    PerkBase& Perk(const std::string& name) const { return player.Find("Perks/" + name)->Get<PerkBase>(); }
    const std::vector<Ref<EnemyBase>>& Enemies() const { return player.Service<EnemySpawner>().ActiveEnemies(); }
    int DamageOn(size_t dummy) const { return kDummyHealth - Enemies().at(dummy)->CurrentHealth(); }
    void Kill(size_t enemy) const { Enemies().at(enemy)->TryDamage(1'000'000); }
    void Disarm() const { TheHero().StopAllRoutines(); }

    // How far above the floor the hero's feet get in that time.
    float PeakWithin(float seconds) {
        // Starting from 0 means that feet below the standing height never give a negative peak.
        float peak = 0;
        During(seconds, [&] { peak = std::max(peak, HeroAt().y - kStandingHeight); });
        return peak;
    }
    void During(float seconds, const std::function<void()>& everyFrame) {
        // The product is cut to whole frames, so a time shorter than one frame runs none.
        for (int frame = 0; frame < static_cast<int>(seconds * Playtest::Player::kFramesPerSecond); ++frame) {
            player.Step();
            everyFrame();
        }
    }

    Playtest::Player player;

private:
    Template<Level> Room(const Foes& foes, const std::string& furniture) {
        std::string markers;
        // The length of the text so far grows with each foe, which makes the names unique without
        // a counter.
        for (const Foe& foe : foes)
            markers += fmt::format("{{name: Foe{}, at: [{}, {}], components: {{EnemyPoint: {{enemyType: {}}}}}}},",
                                   markers.size(), foe.at.x, foe.at.y, foe.type);
        // A new number for each room keeps a later Open from defining the same id twice.
        const std::string id = fmt::format("hailburst/arena{}", ++_rooms);
        // Empty furniture leaves a comma before the closing bracket, which YAML allows in such
        // lists.
        Library().Define(id, fmt::format("{{from: hailburst/worlds/meadow/room, children: [{{name: Enemies, children: "
                                         "[{}]}}, {{name: Portal, active: false}}, {}]}}",
                                         markers, furniture));
        return Library().GetTemplate<Level>(id);
    }

    int _rooms = 0;
};

}  // namespace tumbleyard::Hailburst
