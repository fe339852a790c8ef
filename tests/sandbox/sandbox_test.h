#pragma once

#include "platform/content/content.h"
#include "platform/inject/container.h"
#include "playtest/player.h"
#include "sandbox/simulation/character/character.h"
#include "support/world_test.h"

namespace tumbleyard::Sandbox {

// The real game in one of the test yards of tests/content/sandbox, with the simulation's services.
class SandboxTest : public ErrorFreeTest {
protected:
    explicit SandboxTest(const std::string& scene = "sandbox/yard") { player.LoadScene(scene); }

    World& GetWorld() const { return player.GetWorld(); }
    // An injected copy of a template file, which starts with the next frame.
    Object& Spawn(const std::string& id, Vec2 at = {}) {
        return player.Service<Container>().Instantiate(player.Service<Content>().GetTemplate(id), {.position = at});
    }
    // The same for a template written in place.
    Object& Make(const std::string& yaml, Vec2 at = {}) {
        const std::string id = "sandbox/made-" + std::to_string(++_madeCount);
        player.Service<Content>().Define(id, yaml);
        return Spawn(id, at);
    }
    // A plain puppet that has found its feet; `at` is the ground under it.
    Character& SpawnPuppet(Vec2 at = {}, const std::string& id = "sandbox/units/puppet/puppet") {
        auto& character = Spawn(id, at).Get<Character>();
        player.Wait(0.5f);
        return character;
    }
    // Gives the same movement input in every frame, as a controller does.
    void Steer(Character& character, Vec2 input, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * Playtest::Player::kFramesPerSecond); ++frame) {
            character.InputMovement(input);
            player.Step();
        }
    }
    // A character's root stays where it was made: ask a bone where the character is.
    static Object& BoneOf(const BaseCharacter& character, CharacterBoneType type = CharacterBoneType::BodyUp) {
        return character.FindBone(type)->GetObject();
    }

    Playtest::Player player;

private:
    int _madeCount = 0;
};

}  // namespace tumbleyard::Sandbox
