#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "playtest/figures.h"
#include "playtest/target.h"

namespace tumbleyard {
class Runtime;
class TemporaryFolder;
}  // namespace tumbleyard

namespace tumbleyard::Playtest {

class Viewer;

// What was asked of the player cannot be done, as when there is nothing of that name to tap.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayerOptions {
    // A new temporary one when empty.
    std::string dataFolder;
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string systemLanguage = "en";
    // Shows the run in a window, at real speed.
    bool watch = false;
};

// Starts the real game and plays it by touch and keys, on a simulated clock and with no window.
//
//     Playtest::Player player;
//     player.LoadScene("Menu");
//     player.Tap("Hub/Plinkard");
//     ASSERT_TRUE(player.WaitUntil([&] { return player.IsInScene("Plinkard"); }));
//     player.Drag(Target::Pixel{{640, 360}}, player.Get<Enemy>());
//
// Every action runs at least one frame, so the game has seen it by the time the call returns.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatience = 10;

    // Returns once the game's first scene has started.
    explicit Player(PlayerOptions options = {});
    ~Player();

    // Time, which is real time: it also passes while the game is paused

    void Step(int frames = 1);
    void Wait(float seconds);
    // False when the condition still does not hold after that long.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float withinSeconds = kPatience);

    // Hands

    void Tap(const Target& target, int finger = 0);
    void Press(const Target& target, int finger = 0);
    // In a straight line to where the target is as the move begins.
    void Move(const Target& target, float seconds = 0, int finger = 0);
    void Release(int finger = 0);
    void Drag(const Target& from, const Target& to, float seconds = 0.25f, int finger = 0);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // For bots that decide afresh in every frame: runs no frame, and shows in the next one.
    void SetKey(Key key, bool held);
    void HoldKey(Key key, float seconds);
    void TurnWheel(float notches);
    // Lifts every finger and key.
    void LetGo();

    // The app

    // A scene of the game by its name, or any scene file by its content id. Returns once it has started.
    void LoadScene(const std::string& name);
    // Quits and starts again on the same data folder. Nothing found before is of any use afterwards.
    void Restart();

    // Eyes. A path is the end of an active object's path, in whole names.

    // False while another scene is on its way.
    bool IsInScene(const std::string& name) const;
    bool Sees(const std::string& path) const;
    // Whether a shown label contains the text.
    bool SeesText(const std::string& text) const;
    // The active components of a class or of those derived from it: "Bullet", or "Hailburst.Bullet".
    int Count(const std::string& componentClass) const;
    Object* Find(const std::string& path) const;
    // In pixels from the top left.
    Vec2 Locate(const Target& target) const;

    // Components on active objects. Keep one in a Ref to use it after time has passed.
    template <class T>
    T* Find() const {
        return GetWorld().FindFirst<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return GetWorld().FindAll<T>();
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) throw Failure("there is no active " + std::string(kTypeName<T>));
        return *found;
    }
    // A system, or whatever the running scene or the project has bound.
    template <class T>
    T& Service() const {
        return Services().Resolve<T>();
    }
    World& GetWorld() const;
    const std::string& DataFolder() const { return _options.dataFolder; }
    // For the player's own whims, so that they leave the game's random numbers alone.
    RandomSource& Rng() { return _random; }

    // Records

    void Shot(const std::string& file);
    // Every active object, as JSON.
    std::string Dump() const;
    void Dump(const std::string& file) const;
    // Starts the figures afresh.
    void Measure() { _meter.Reset(); }
    // All but the errors, which a LogCapture collects.
    Figures ReadFigures() const;

private:
    void Launch();
    void RunFrame();
    void FinishLoading();
    Resolver& Services() const;
    Vec2 ScreenPointOf(const Target& target) const;
    Vec2& HeldFinger(int finger);

    PlayerOptions _options;
    RandomSource _random;
    Meter _meter;
    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<Viewer> _viewer;
    std::unique_ptr<Runtime> _runtime;
    std::array<std::optional<Vec2>, Input::kMaxFingers> _fingers;
};

}  // namespace tumbleyard::Playtest
