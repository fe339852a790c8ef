/*
 * Drives random play through a Playtest::Player, one half-second round at a time, so that a caller
 * can look at the game between rounds. A round fills the empty places in the crowds, steps one
 * frame, gives orders and sets keys, then steps through the rest. The crowds hold Refs that read
 * as null once their object is gone; Refill looks for these, and the other methods skip them. The
 * draws come from the player's own random source, so adding, dropping or reordering one changes
 * the whole fight for a given seed.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/inject/container.h"
#include "platform/physics/rigidbody.h"
#include "playtest/player.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/player/controll_interlayer.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

// A seeded fight in a closed yard: 15 units, with weapons, vehicles and explosives. Twice a second whatever is gone is
// replaced and everyone gets new orders; every other second something is destroyed. The keys steer one hero.
class Brawl {
public:
    // Both references are kept, so the player has to outlive the brawl. The crowds stay empty
    // until the first round.
    explicit Brawl(Playtest::Player& player) : _player(player), _random(player.Rng()) {
        player.LoadScene("sandbox/arena");
    }

    void Round() {
        Refill(_heroes, "units", {"rusty", "pip", "clank", "basil"});
        Refill(_zombies, "units", {"shambler", "brute"});
        Refill(_vehicles, "vehicles", {"bike", "car", "buggy", "tank"});
        Refill(_weapons, "weapons",
               {"pistol", "smg", "rifle", "shotgun", "launcher", "knife", "sword", "bat", "saber"});
        Refill(_props, "props", {"barrel", "dynamite", "bomb", "crate", "wood-wall"});
        _player.Step();

        // A dead hero's object can still be there, so the null check alone is not enough.
        for (Object* hero : _heroes)
            if (hero && !hero->Get<Character>().IsDead()) Command(hero->Get<Character>());
        // Keys not drawn are released, so each choice holds until the next round.
        for (const Key key : {Key::A, Key::D, Key::Space, Key::Left, Key::Right, Key::Up, Key::E, Key::F})
            _player.SetKey(key, OneIn(4));
        if (Object* prop = Any(_props); prop && OneIn(4))
            prop->Get<Rigidbody>().SetVelocity({_random.Range(-20.f, 20.f), 8});
        // Counted before the test, so the first loss comes in round 4.
        if (++_rounds % 4 == 0) DestroySomething();
        // One frame less, for the step taken after refilling.
        _player.Step(Playtest::Player::kFramesPerSecond / 2 - 1);
    }

    void Run(int seconds) {
        for (int round = 0; round < seconds * 2; ++round) Round();
    }

    // None from the end of one hero to the next round.
    Character* Controlled() const {
        // The Ref covers a hero that was destroyed, the flag one that is still there but no longer
        // steered.
        return _controlled && _controlled->UnderPlayerControll() ? _controlled.Get() : nullptr;
    }

private:
    using Crowd = std::vector<Ref<Object>>;

    // For 4 chances a draw of 0.2 gives 0.8 and passes, while 0.3 gives 1.2 and does not.
    bool OneIn(int chances) { return _random.Range(0.f, 1.f) * static_cast<float>(chances) < 1; }
    // Null if the drawn place is empty, so callers have to check.
    Object* Any(const Crowd& crowd) { return _random.Pick(crowd); }

    void Refill(Crowd& crowd, const std::string& folder, const std::vector<std::string>& kinds) {
        for (Ref<Object>& member : crowd) {
            // An occupied place makes no draw. New objects go into the old places, so the crowds
            // keep their size.
            if (member) continue;
            const std::string& kind = _random.Pick(kinds);
            member = _player.Service<Container>().Instantiate(
                _player.Service<Content>().GetTemplate("sandbox/" + folder + "/" + kind + "/" + kind),
                {.position = Vec2{_random.Range(-16.f, 16.f), 1.5f}});
        }
    }

    void Command(Character& hero) {
        // The first living hero in crowd order takes over when nobody is steered.
        if (!Controlled()) {
            hero.GetObject().Get<ControllInterlayer>().StartControll();
            _controlled = hero;
        }
        if (!hero.IsSeated()) Equip(hero);
        // The steered hero is equipped like the others, but its movement and attacks are left to
        // the keys.
        if (&hero == Controlled()) return;

        hero.GetObject().Get<AIEnemyTarget>().StartCast();
        const Vec2 aim = DirectionOf(_random.Range(-20.f, 200.f));
        hero.InputMovement({_random.Range(-1.f, 1.f), 0});
        hero.InputAim(aim);
        if (!hero.IsSeated()) hero.LookAt(aim.x);
        // Drawn without regard to the current state, so an attack may be started twice running or
        // stopped when there is none.
        if (OneIn(2)) {
            hero.StartAttack();
        } else {
            hero.StopAttack();
        }
    }

    void Equip(Character& hero) {
        Object* vehicle = Any(_vehicles);
        // Only the first seat found is considered, even if it is busy and others are free.
        auto* seat = vehicle ? vehicle->FindInChildren<VehicleSeatPlace>() : nullptr;
        const Vec2 place = hero.CameraFollowPoint().Position();
        if (seat && !seat->IsBusy() && Distance(vehicle->Position(), place) < 3) {
            vehicle->Get<BaseVehicleLogic>().SeatCharacter(hero, *seat);
        } else if (Object* weapon = Any(_weapons); weapon && !hero.GetPickableWeapon()) {
            // A weapon in someone's hands is left there.
            if (auto& pickable = weapon->Get<PickableWeapon>(); !pickable.Holder()) hero.PickUpWeapon(pickable);
        }
    }

    void DestroySomething() {
        const std::vector<const Crowd*> crowds{&_heroes, &_zombies, &_vehicles, &_weapons, &_props};
        // The crowd is drawn before the member, so one of the 4 vehicles is likelier to go than
        // one of the 7 heroes. An empty place means that nothing is destroyed this time.
        if (Object* victim = Any(*_random.Pick(crowds))) victim->Destroy();
    }

    Playtest::Player& _player;
    RandomSource& _random;
    Crowd _heroes = Crowd(7);
    Crowd _zombies = Crowd(8);
    Crowd _vehicles = Crowd(4);
    Crowd _weapons = Crowd(8);
    Crowd _props = Crowd(6);
    Ref<Character> _controlled;
    int _rounds = 0;
};

}  // namespace tumbleyard::Sandbox
