/*
 * Drives a whole game in steps of one frame and plays it through its input, as a script or a
 * random player would. Every frame goes through RunFrame, which measures it, feeds the meter and
 * shows it when someone watches. Input calls change the state and then run at least one frame, so
 * the game meets each change before the next arrives. Questions about the screen are answered by a
 * new Sight each time. Misuse and time running out are reported by throwing Failure.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/modules.h"
#include "core/build_settings.h"
#include "core/scenes/scene_loader.h"
#include "platform/audio/audio.h"
#include "platform/inject/container.h"
#include "platform/physics/physics.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scenes.h"
#include "platform/scene/hierarchy.h"
#include "platform/services/files.h"
#include "playtest/allocation_count.h"
#include "playtest/census.h"
#include "playtest/dump.h"
#include "playtest/sight.h"
#include "playtest/viewer.h"

namespace tumbleyard::Playtest {
namespace {

int FramesIn(float seconds) {
    // Rounds to the nearest frame. At 60 frames a second, 0.1 would give 6 and 0.005 none, so
    // callers that need a frame ask for at least one.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * Player::kFramesPerSecond));
}

}  // namespace

// The game is given the seed itself. Its complement starts the player's generator elsewhere, so
// the two do not draw the same numbers.
Player::Player(PlayerOptions options) : _options(std::move(options)), _random(~_options.seed) {
    if (_options.dataFolder.empty()) {
        // Kept as a member so that the folder outlasts a Restart and the relaunched game finds its
        // data.
        _temporaryFolder = std::make_unique<TemporaryFolder>();
        _options.dataFolder = _temporaryFolder->Path();
    }
    if (_options.watch) _viewer = std::make_unique<Viewer>(Window::Kind::Desktop, _options.width, _options.height);
    Launch();
}

// Defined here, where the types that the unique pointers own, such as Viewer, are complete.
Player::~Player() = default;

void Player::Launch() {
    _runtime = std::make_unique<Runtime>(
        RuntimeOptions{.seed = _options.seed,
                       .contentFolders = {ProgramFolder() + "/content", ProgramFolder() + "/test-content"},
                       .dataFolder = _options.dataFolder,
                       .systemLanguage = _options.systemLanguage,
                       .version = Core::BuildSettings::kAppVersion,
                       .registerTypes = RegisterGameTypes});
    // Size and sound are set before the runtime launches, so the first scene already starts with
    // them.
    GetWorld().Get<Screen>().Resize(_options.width, _options.height);
    if (_options.watch) GetWorld().Get<Audio>().SetOutput(AudioOutput::OpenSpeakers());
    _runtime->Launch();
    FinishLoading();
}

void Player::Restart() {
    // The old game must be gone before Launch builds the new one; plain assignment would have both
    // alive on the same data folder for a moment. The meter and the random generator carry on.
    _runtime.reset();
    _fingers = {};
    Launch();
}

void Player::LoadScene(const std::string& name) {
    // A load already under way is finished first, so that its end is not taken for the end of this
    // one.
    FinishLoading();
    bool loaded = false;
    // Declared after loaded, so it goes first. The listener tied to it writes to that variable and
    // reads name by reference.
    Scope watching;
    Scenes& scenes = GetWorld().Get<Scenes>();
    scenes.OnSceneLoaded.Add(&watching, [&](const std::string& scene) { loaded = loaded || scene == name; });
    Service<Core::SceneLoader>().Load(name);
    // A scene that asks for the next one as it starts has started all the same.
    if (!WaitUntil([&] { return loaded || !scenes.IsLoading(); }) || !loaded) {
        // Reached when time runs out, and also when loading ends without the named scene having
        // appeared.
        throw Failure(fmt::format("the scene {} did not load", name));
    }
}

void Player::FinishLoading() {
    if (!WaitUntil([this] { return !GetWorld().Get<Scenes>().IsLoading(); })) throw Failure("a scene load never ended");
}

World& Player::GetWorld() const {
    if (!_runtime) throw Failure("the game is not running");
    return _runtime->GetWorld();
}

Resolver& Player::Services() const {
    return GetWorld().Get<Scenes>().SceneContainer();
}

void Player::RunFrame() {
    World& world = GetWorld();
    // Asked before the frame runs, because the frame may finish the load and would then pass for a
    // played one.
    const bool wasLoading = world.Get<Scenes>().IsLoading();
    // The solver's time and the allocations are running totals, so the frame's share is the
    // difference between two readings.
    const double solverMsBefore = world.Get<Physics>().SolverSeconds() * 1000;
    const uint64_t allocationsBefore = AllocationCount();
    const double msBefore = ProcessorMs();

    world.RunFrame(1.0 / kFramesPerSecond);

    const DrawList& picture = world.Get<Drawing>().List();
    // The initialisers run in order, so the time is taken before the other readings can add to it.
    // Showing the picture comes later and is not counted.
    const FrameCost cost{.ms = ProcessorMs() - msBefore,
                         .solverMs = world.Get<Physics>().SolverSeconds() * 1000 - solverMsBefore,
                         .drawCalls = picture.DrawCalls(),
                         .allocations = AllocationCount() - allocationsBefore};
    if (wasLoading) {
        _meter.AddLoadingFrame(cost.ms);
    } else {
        _meter.AddFrame(cost, world.Get<Scenes>().ActiveName());
    }
    if (_options.watch && !_viewer->Show(picture, kFramesPerSecond)) throw Failure("the window was closed");
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame();
}

void Player::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, float withinSeconds) {
    // The condition is asked before each frame and once more after the last, so a limit of zero
    // still asks once and runs nothing.
    for (int framesLeft = FramesIn(withinSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Player::Tap(const Target& target, int finger) {
    Press(target, finger);
    // A frame is shorter than a fixed step, and no real tap is so quick that every step misses it.
    Step();
    Release(finger);
}

void Player::Press(const Target& target, int finger) {
    // The checked access throws for a finger number out of range, which makes the plain indexing
    // below valid.
    if (_fingers.at(finger)) throw Failure(fmt::format("finger {} is already down", finger));
    _fingers[finger] = ScreenPointOf(target);
    GetWorld().Get<Input>().PressFinger(finger, *_fingers[finger]);
    Step();
}

void Player::Move(const Target& target, float seconds, int finger) {
    // A reference to the stored position, so each step also updates where the finger is held. The
    // start is copied before it changes.
    Vec2& position = HeldFinger(finger);
    const Vec2 from = position;
    const Vec2 to = ScreenPointOf(target);
    // Even a move of zero seconds takes one frame, or the finger would never arrive.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 ends exactly on the target: four frames go to 0.25, 0.5, 0.75 and 1.
        position = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        GetWorld().Get<Input>().MoveFinger(finger, position);
        Step();
    }
}

void Player::Release(int finger) {
    // Called only for its check, which throws if the finger is not down.
    HeldFinger(finger);
    _fingers[finger].reset();
    GetWorld().Get<Input>().ReleaseFinger(finger);
    Step();
}

void Player::Drag(const Target& from, const Target& to, float seconds, int finger) {
    Press(from, finger);
    Move(to, seconds, finger);
    Release(finger);
}

Vec2& Player::HeldFinger(int finger) {
    if (!_fingers.at(finger)) throw Failure(fmt::format("finger {} is not down", finger));
    return *_fingers[finger];
}

void Player::SetKey(Key key, bool held) {
    Input& input = GetWorld().Get<Input>();
    held ? input.PressKey(key) : input.ReleaseKey(key);
}

void Player::PressKey(Key key) {
    SetKey(key, true);
    Step();
}

void Player::ReleaseKey(Key key) {
    SetKey(key, false);
    Step();
}

void Player::HoldKey(Key key, float seconds) {
    SetKey(key, true);
    Step(std::max(1, FramesIn(seconds)));
    ReleaseKey(key);
}

void Player::TurnWheel(float notches) {
    GetWorld().Get<Input>().TurnWheel(notches);
    Step();
}

void Player::LetGo() {
    Input& input = GetWorld().Get<Input>();
    // Speaks to the input directly, as Release would throw for a finger that is not down and run a
    // frame for each one that is.
    for (int finger = 0; finger < Input::kMaxFingers; ++finger) input.ReleaseFinger(finger);
    input.CancelAll();
    _fingers = {};
    Step();
}

bool Player::IsInScene(const std::string& name) const {
    const Scenes& scenes = GetWorld().Get<Scenes>();
    return scenes.ActiveName() == name && !scenes.IsLoading();
}

bool Player::Sees(const std::string& path) const {
    const Object* object = Find(path);
    // An object that does not exist counts as not seen, without a Failure.
    return object && Sight(GetWorld()).IsShown(*object);
}

bool Player::SeesText(const std::string& text) const {
    return Sight(GetWorld()).SeesText(text);
}

int Player::Count(const std::string& componentClass) const {
    return CountActive(GetWorld(), componentClass);
}

Object* Player::Find(const std::string& path) const {
    return Sight(GetWorld()).Find(path);
}

Vec2 Player::ScreenPointOf(const Target& target) const {
    return Sight(GetWorld()).ScreenPointOf(target);
}

Vec2 Player::Locate(const Target& target) const {
    return Sight(GetWorld()).Flipped(ScreenPointOf(target));
}

void Player::Shot(const std::string& file) {
    // Made at the first shot and kept for later ones; a watched game uses the window it already
    // has. The picture saved is the one the last frame drew, as no frame runs here.
    if (!_viewer) _viewer = std::make_unique<Viewer>(Window::Kind::Offscreen, _options.width, _options.height);
    _viewer->Save(GetWorld().Get<Drawing>().List(), file);
}

std::string Player::Dump() const {
    return DumpObjects(GetWorld());
}

void Player::Dump(const std::string& file) const {
    // The absolute path gives even a bare file name a parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing inside the condition brings a failed write to light here, while it can still be
    // reported.
    if (!(std::ofstream(file) << Dump() << std::flush)) throw Failure("cannot write " + file);
}

Figures Player::ReadFigures() const {
    Figures figures = _meter.Read();
    // If a relaunch fails there may be no game, and the figures gathered so far can still be read.
    figures.objects = _runtime ? static_cast<int>(GetWorld().Objects().Count()) : 0;
    return figures;
}

}  // namespace tumbleyard::Playtest
