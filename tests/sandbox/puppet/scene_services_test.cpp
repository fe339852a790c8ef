/*
 * Checks services and controls around the puppet: state machine, drag motion, audio, input
 * presets, buttons and the prop registry. Most tests build a small object from inline text, run
 * frames so that its components can start, and read the outcome from the component or service.
 * Several send real touches through the player, because the fingers still held down are part of
 * what is tested. Waits between calls give button animations time to run, or cut them short on
 * purpose.
 */
#include "platform/audio/audio_source.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/joystick.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/simulation/audio/sound_config.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/entities_toggle_service.h"
#include "sandbox/simulation/controls/interaction_button.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

using SceneServicesTest = SandboxTest;

// Writes down its comings and goings.
struct NotingState : EquipmentState {
    // Keeps a reference, so all states write into one string and their order shows across layers.
    // The string must outlive each of them, including those the machine owns.
    NotingState(std::string& into, char mark) : story(into), name(mark) {}
    void Enter() override { story += {'+', name}; }
    void Exit() override { story += {'-', name}; }
    void Update() override { story += name; }

    std::string& story;
    char name;
};

TEST(StateMachineTest, EachLayerLeavesOneStateBeforeItEntersTheNext) {
    std::string story;
    NotingState walk(story, 'w');
    NotingState gun(story, 'g');
    // Declared after the story and the two borrowed states, so it is destroyed before them.
    EqupmentStateMachine machine;
    machine.InitializeControl(walk);
    machine.ChangeEquipmentState(&gun);
    // Changing to the state already active still leaves and enters it again, which gives "-w+w".
    machine.ChangeState(&walk);
    machine.ChangeState(std::make_unique<NotingState>(story, 'a'));
    machine.ChangeState(std::make_unique<NotingState>(story, 'b'));
    machine.Update();
    machine.ChangeState(nullptr);
    machine.Update();
    // The first update adds only "b": the equipment state gets none, though it stays in place to
    // the end. The second update finds no state and adds nothing.
    EXPECT_EQ(story, "+w+g-w+w-w+a-a+bb-b");
    EXPECT_EQ(machine.GetEquipmentState(), &gun);
}

TEST_F(SceneServicesTest, ADragSetsTheVelocityThatClosesTheGapLessTheDeadBand) {
    auto& body = Make("{components: {Rigidbody: {gravityScale: 0}}}", {0, 3}).Get<Rigidbody>();
    // The grabbed point is at x 1 and the finger will be at x 2, so the gap is one unit along x.
    // Starting each pull at {0, 7} shows whether the update replaces the old velocity: without a
    // finger the 7 stays, with one it is gone.
    const auto pull = [&](MovingData data) {
        MotionState state(body, player.Service<CameraConverter>(), data);
        state.CreateClickPoint({1, 3});
        body.SetVelocity({0, 7});
        state.PhysicsUpdate();
        state.Exit();
        return body.Velocity();
    };
    EXPECT_TRUE(Near(pull({10, 0}), {0, 7})) << "no finger is down";
    // The body still carries the 7 from the last pull and would drift away from {0, 3}, changing
    // the gap, if time passed during the press.
    body.SetVelocity({});
    player.Press(Playtest::Target::WorldPoint{{2, 3}});
    // CreateClickPoint needs its counterpart in Exit; a point left behind would show up here as a
    // child.
    EXPECT_TRUE(body.GetObject().Children().empty());

    EXPECT_TRUE(Near(pull({0, 0}), {0, 0}));
    EXPECT_TRUE(Near(pull({10, 0}), {9.063f, 0}, 0.01f));
    // However large the first value, the speed ends at 48 here. With 500 as the second value the
    // dead band swallows the whole gap and the body stops.
    EXPECT_TRUE(Near(pull({1e4f, 100}), {48, 0}, 0.01f));
    EXPECT_TRUE(Near(pull({10, 500}), {0, 0}));
}

TEST_F(SceneServicesTest, ChannelsAreRegisteredUpToADuplicateAndSetUpByALevel) {
    Object& audio = Make(R"(
        components: {AudioSystem: {}}
        children:
          - components: {AudioSource: {}, AudioHandler: {audioType: Music, defaultClip: core/music/hub}}
          - components: {AudioSource: {}, AudioHandler: {audioType: Music}}
          - components: {AudioSource: {}, AudioHandler: {audioType: UI}}
    )");
    // Taking the errors empties the way for the next check, so the message about UI further down
    // can't be confused with this one.
    EXPECT_TRUE(Mentions(TakeErrors(), "Duplicate AudioHandler type of Music found, delete it"));
    const auto& music = *audio.FindInChildren<AudioSource>();

    audio.Get<AudioSystem>().SetupAudio(
        {{.SoundType = SoundType::UI},
         {.SoundType = SoundType::Music, .Loop = true, .PlayOnAwake = true, .Volume = 0.5f}});
    // Registration ended at the second Music channel, so the UI channel listed after it is
    // unknown. The Music setting that follows in the list must still be applied.
    EXPECT_TRUE(Mentions(TakeErrors(), "Can`t find AudioHandler type of UI"));
    EXPECT_TRUE(music.IsPlaying() && music.Loops());
    EXPECT_EQ(music.Volume(), 0.5f);

    // An empty list is a valid setup and silences what was playing.
    audio.Get<AudioSystem>().SetupAudio({});
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SceneServicesTest, AnImpactIsAsLoudAsItIsHard) {
    float x = 0;
    // Speeds from 2 to 10 map to volumes from 0.2 to 1. A speed of 6 lies halfway and gives 0.2 +
    // 0.5 * 0.8 = 0.6; 1.5 is below the range, so the source keeps its 0. Without gravity the ball
    // hits at the speed it was given.
    for (const auto& [speed, volume] : {std::pair{1.5f, 0.f}, {6.f, 0.6f}}) {
        Object& ball = Make(R"(
            components:
              Rigidbody: {gravityScale: 0}
              CircleCollider: {}
              AudioSource: {volume: 0}
              PlayAudioOnHit: {soundConfig: {audioClips: [core/sounds/thud], convertVolume: [2, 10], volume: [0.2, 1]}}
        )",
                            {x += 2, 0.7f});
        ball.Get<Rigidbody>().SetVelocity({0, -speed});
        player.Wait(0.3f);
        EXPECT_NEAR(ball.Get<AudioSource>().Volume(), volume, 0.01f);
    }
}

TEST_F(SceneServicesTest, APresetSwitchesItsControlsAndItsRemovalDoesTheOpposite) {
    auto& toggles = player.Service<EntitiesToggleService>();
    const Joystick& stick = *player.Service<ControlButtonsHandler>().GetJoystick();
    auto& jump = player.Service<JumpButton>();
    int jumps = 0;
    jump.OnClick.Add(&jump, [&] { ++jumps; });
    BaseInputConfig onFoot;
    onFoot.EnableOptionsList = {Options::MoveJoystick, Options::JumpButton, Options::ExitCharacterButton};
    BaseInputConfig driving;
    driving.DisableOptionsList = {Options::MoveJoystick, Options::JumpButton};
    Object& target = Make("{}");
    const InputPreset character(target, onFoot);
    // A block outranks a preset: the button stays hidden although onFoot enables it.
    player.Service<ExitCharacterButton>().Block();

    toggles.AddPreset(character);
    player.Wait(0.4f);
    EXPECT_EQ(player.Get<VirtualCamera>().Follow(), &target);
    EXPECT_FALSE(player.Service<ExitCharacterButton>().IsShown());
    player.Tap(jump);
    EXPECT_EQ(jumps, 1);
    player.Press(Playtest::Target::Pixel{player.Locate(stick) + Vec2{60, 0}});
    EXPECT_GT(stick.Horizontal(), 0);

    toggles.AddPreset(InputPreset(driving));
    // The finger still rests on the stick, so the axis has to be reset when the stick is switched
    // off.
    EXPECT_EQ(stick.Horizontal(), 0);
    player.Wait(0.4f);
    EXPECT_FALSE(jump.IsShown());
    // A new preset made from the same config is enough to remove the one added before.
    toggles.RemovePreset(InputPreset(driving));
    EXPECT_TRUE(jump.IsShown() && stick.GetObject().IsActive());

    // The followed target dies before its preset is removed; removal must still free the camera
    // and switch off the stick.
    target.DestroyNow();
    toggles.RemovePreset(character);
    EXPECT_TRUE(player.Service<CameraController>().CanMove());
    EXPECT_FALSE(stick.GetObject().IsActive());
}

TEST_F(SceneServicesTest, OfTheRotationButtonsTheLastEventWins) {
    const auto& input = player.Service<VehicleRotationInput>();
    player.Service<EntitiesToggleService>().EnableOption(Options::VehicleRotationButtons);
    player.Step();
    player.Press("TiltLeft", 0);
    EXPECT_EQ(input.Direction(), 1);
    player.Press("TiltRight", 1);
    EXPECT_EQ(input.Direction(), -1);
    // Finger 1 still holds TiltRight, yet lifting finger 0 sets the direction to 0: the last event
    // counts, not the buttons still held.
    player.Release(0);
    EXPECT_EQ(input.Direction(), 0);
}

TEST_F(SceneServicesTest, AnInteractionButtonEndsAsItWasLastAskedToBe) {
    Object& object = Make("{scale: 2, components: {Button: {}, BaseButton: {}, InteractionButton: {}}}");
    auto& button = object.Get<InteractionButton>();
    player.Step();
    EXPECT_FALSE(object.IsActive());

    // Each call comes before the previous animation has had its time, so a leftover hide must not
    // win over the last show. The button ends at 2.3, which is 1.15 times the scale of 2 it was
    // made with.
    button.Show();
    player.Wait(0.1f);
    button.Hide();
    player.Wait(0.1f);
    button.Show();
    player.Wait(0.9f);
    EXPECT_TRUE(object.IsActive());
    EXPECT_NEAR(object.LocalScale().x, 2.3f, 0.02f);

    button.Hide();
    player.Wait(0.4f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(SceneServicesTest, TheRegistryKeepsOnePropMoreThanItsCapAndThenDropsTheOldest) {
    auto& pool = Make("{components: {Pool: {maxEnvironment: 2}}}").Get<Pool>();
    std::vector<Ref<Object>> props;
    // With a cap of 2 the third prop is still tolerated, and the fourth pushes out the first. The
    // Refs turn false when their object is destroyed, which is how the survivors are told apart.
    for (int i = 0; i < 4; ++i) pool.AddEnvironmentObjectInPool(*props.emplace_back(Make("{}")));
    player.Step();
    EXPECT_FALSE(props[0]);
    EXPECT_TRUE(props[1] && props[2] && props[3]);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
