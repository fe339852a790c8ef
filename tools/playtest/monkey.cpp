/*
 * Makes weighted random moves through a Player until a span of the world's real time has passed.
 * The player's calls run the frames, which is what moves that clock on. Each target is chosen from
 * a fresh look at the screen, since the move before may have changed it. All draws come from the
 * player's own generator, so adding or reordering one changes every move after it for the same
 * seed.
 */
#include "playtest/monkey.h"

#include <array>

#include "platform/render/drawing.h"
#include "platform/ui/pointer_listeners.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace tumbleyard::Playtest {
namespace {

// A and D stand here twice, which doubles their share of the picks.
constexpr std::array kKeys{Key::A,  Key::D,    Key::W,    Key::S,     Key::Space, Key::A,      Key::D,
                           Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Escape, Key::LeftShift};

// Picks one short random move after another.
class Monkey {
public:
    explicit Monkey(Player& player) : _player(player), _random(player.Rng()) {}

    void MakeMove() {
        const float roll = _random.Value();
        // The limits add up, so each share is the distance from the one before: 35% taps on
        // controls, 15% on things, 20% drags, 8% two fingers, 18% keys and 4% the wheel.
        if (roll < 0.35f) {
            _player.Tap(Control());
        } else if (roll < 0.5f) {
            _player.Tap(Thing());
        } else if (roll < 0.7f) {
            Drag(0);
        } else if (roll < 0.78f) {
            UseTwoFingers();
        } else if (roll < 0.96f) {
            UseKey();
        } else {
            // The upper end is left out, so this turns by -3 to 3 notches, 0 included.
            _player.TurnWheel(static_cast<float>(_random.Range(-3, 4)));
        }
        // Sometimes at once, to catch what cannot take two taps in a row.
        if (Chance(0.7f)) Pause();
    }

private:
    bool Chance(float share) { return _random.Value() < share; }
    void Pause() { _player.Wait(_random.Range(0.f, 0.3f)); }

    Target Anywhere() {
        const Vec2 size = Sight(_player.GetWorld()).ScreenArea().Size();
        const float x = _random.Range(0.f, size.x);
        return Target::Pixel{{x, _random.Range(0.f, size.y)}};
    }

    // Where one of the objects that pass is on the screen.
    template <class Filter>
    Target AnyShown(Filter passes) {
        const Sight sight(_player.GetWorld());
        const bool seesWorld = _player.GetWorld().Get<Drawing>().MainCamera() != nullptr;
        std::vector<Vec2> points;
        for (const Object* object : sight.ActiveObjects()) {
            // Without a main camera only objects with a rectangle have a place on the screen.
            if (!passes(sight, *object) || !sight.IsShown(*object) || !(seesWorld || sight.RectOf(*object))) continue;
            const Vec2 point = sight.CentreOf(*object);
            // The point is tested before it is flipped into the coordinates that Target::Pixel
            // takes.
            if (sight.ScreenArea().Contains(point)) points.push_back(sight.Flipped(point));
        }
        // With nothing to aim at, the move still happens, at a random point.
        return points.empty() ? Anywhere() : Target::Pixel{_random.Pick(points)};
    }

    Target Control() {
        return AnyShown([](const Sight& sight, const Object& object) {
            // A covered control is left out, as a tap there would land on whatever lies over it.
            return (object.Find<PressListener>() || object.Find<DragListener>()) && sight.IsUncovered(object);
        });
    }

    Target Thing() {
        if (Chance(0.3f)) return Anywhere();
        return AnyShown([](const Sight& sight, const Object& object) { return !sight.RectOf(object); });
    }

    Target Grip() { return Chance(0.3f) ? Control() : Thing(); }

    void Slide(int finger) {
        const Target to = Anywhere();
        _player.Move(to, _random.Range(0.f, 0.4f), finger);
    }

    void Drag(int finger) {
        _player.Press(Grip(), finger);
        Slide(finger);
        if (Chance(0.5f)) Pause();
        _player.Release(finger);
    }

    void UseTwoFingers() {
        _player.Press(Grip(), 0);
        _player.Press(Grip(), 1);
        Slide(1);
        // Finger 1 has moved while finger 0 held still; now they swap roles, with both still down.
        Slide(0);
        const int first = _random.Range(0, 2);
        _player.Release(first);
        // The first is 0 or 1, so this is always the other one.
        _player.Release(1 - first);
    }

    // A key may stay down through the moves that follow.
    void UseKey() {
        constexpr int kLetters = 26;
        // A quarter of the picks are any letter from a to z, and the dereference relies on
        // KeyNamed knowing them all.
        const Key key =
            Chance(0.75f) ? _random.Pick(kKeys) : *KeyNamed(std::string(1, 'a' + _random.Range(0, kLetters)));
        _player.PressKey(key);
        Pause();
        // The key kept from an earlier move goes up only after the new one went down, so the two
        // overlap.
        _player.ReleaseKey(std::exchange(_heldKey, Key::None));
        if (Chance(0.3f)) {
            _heldKey = key;
        } else {
            _player.ReleaseKey(key);
        }
    }

    Player& _player;
    RandomSource& _random;
    Key _heldKey = Key::None;
};

}  // namespace

void PlayAtRandom(Player& player, float seconds) {
    const Clock& clock = player.GetWorld().Time();
    const double end = clock.RealNow() + seconds;
    // Press throws for a finger that is already down, so the play must start with none held.
    player.LetGo();
    // The time is checked only between moves, so the last one may run past the end.
    for (Monkey monkey(player); clock.RealNow() < end;) monkey.MakeMove();
    player.LetGo();
}

}  // namespace tumbleyard::Playtest
