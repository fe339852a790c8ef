/*
 * Drives the real game through taps, keys, wheel turns and waits, then reads the services behind
 * the screen to check free play: the library, the spawned objects, the zoom, the saves and the way
 * between menu and locations. Most tests share a fixture that loads the Sandbox scene and, where
 * they need a yard, taps through the menu into the first one; a few at the end load yard scenes
 * directly or build a player of their own. Time passes only when a test steps or waits, so each
 * action is followed by enough frames for its effect before anything is checked. Checks over many
 * locations, texts or objects often come with a minimum count, so that an empty search cannot
 * pass.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/saves/session_progress_service.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/inject/signal_bus.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/services/files.h"
#include "platform/services/preferences.h"
#include "platform/services/translations.h"
#include "platform/ui/text.h"
#include "platform/ui/translated_text.h"
#include "platform/ui/ui_rect.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/paralax.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/flow/level_set_up.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_balance.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/shell/unlocks/item_access.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/unlock_item_window.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox/simulation/weapons/weapon_handler.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

// Something to touch, which counts what the drag service does with it.
class Touchable : public Component, public IDragAndDrop {
public:
    // Tests change this between touches; with None the object may be clicked and dragged, with
    // OnlyClick it takes part as a click-only target.
    DragAndDropAttribute attribute = DragAndDropAttribute::None;
    int clicks = 0;
    int drags = 0;
    int drops = 0;

    DragAndDropAttribute GetDragAndDropAttribute() const override { return attribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override { ++clicks; }
    bool TryBeginDrag(Vec2 /*clickPoint*/) override { return true; }
    // The count is raised before it is compared, so this is true from the first call on and the
    // drag is never refused.
    bool TryDrag() override { return ++drags > 0; }
    void Drop() override { ++drops; }
};

// The Sandbox scene itself, in its first free-play yard.
class FreePlay : public SandboxTest {
protected:
    FreePlay() : SandboxTest("Sandbox") {}

    // Each tap needs the screen that the one before it opened, hence the waits between them; the
    // last wait covers the loading of the yard.
    void EnterBackyard() {
        player.Tap("Title/Play");
        player.Wait(0.4f);
        player.Tap("Choice/FreePlay");
        player.Wait(0.4f);
        player.Tap(Playtest::Target::Label{"Backyard"});
        player.Wait(1);
    }
    // The restart leaves the choice of scene to the caller, so a test has to load one again before
    // it looks at anything. Services must be fetched anew through the player afterwards.
    void RestartInto(const std::string& scene) {
        player.Restart();
        player.LoadScene(scene);
    }
    // Takes the first entry whose name matches exactly. An unknown name throws, so that a renamed
    // catalogue entry ends the test with its name instead of passing a wrong id to the spawner.
    // The result refers to the entry's own string and is not a copy.
    const std::string& IdOf(const std::string& name) {
        for (const BaseData* entry : player.Service<LibraryGameObjects>().GetAllData())
            if (entry->Name == name) return entry->Id;
        throw Playtest::Failure(name + " is not in the catalogue");
    }
    // A smaller number is a closer view: zooming in lowers it and zooming out raises it.
    float Zoom() { return player.Service<CameraController>().CurrentZoom(); }
};

TEST_F(FreePlay, AStoredLanguageThatNamesNoneShowsEnglishAndAKnownOneOutlastsARestart) {
    // Here 1 is Russian, while 9 and -1 lie on either side of the known numbers and name no
    // language.
    for (int stored : {9, -1, 1}) {
        player.Service<Preferences>().SetInt("application_language", stored);
        // Saved before the restart, since what is tested is the value that the next start reads
        // from storage.
        player.Service<Preferences>().Save();
        RestartInto("Sandbox");
        const bool russian = stored == 1;
        EXPECT_EQ(player.Service<Translations>().Language(), russian ? "Russian" : "English") << stored;
        EXPECT_TRUE(player.SeesText(russian ? "Играть" : "Play")) << stored;
        // The bad number must also be replaced in the preferences: after 9 or -1 the game reads
        // back 0, which is English, while 1 stays 1.
        EXPECT_EQ(player.Service<Preferences>().GetInt("application_language"), russian ? 1 : 0) << stored;
    }
}

// Every text of the menu, the library, the dialogs and the cards has a Russian translation, those made in code too,
// and so have the project's windows that the Sandbox shows.
TEST_F(FreePlay, EveryTextOfTheSandboxReadsInRussian) {
    EnterBackyard();
    auto& translations = player.Service<Translations>();
    translations.SetLanguage("Russian");
    // These are put in by hand because the walk over the scene below cannot be relied on to meet
    // them. Being a set, it keeps a text that many objects share just once.
    std::set<std::string> tokens = {"Clear",
                                    "LEVEL {0}",
                                    "LEVEL {0} REQUIRED",
                                    "version",
                                    "LOADING",
                                    "coomingSoon",
                                    "To unlock, play another mode for\n{0} seconds"};
    for (const Object* root : GetWorld().Roots()) {
        // A text without a token of its own is looked up by the words it holds, so those go into
        // the set in place of the empty token.
        for (const TranslatedText* text : root->FindAllInChildren<TranslatedText>(Among::All))
            tokens.insert(text->Token().empty() ? text->GetObject().Get<Text>().GetText() : text->Token());
    }
    for (const BaseData* entry : player.Service<LibraryGameObjects>().GetAllData()) tokens.insert(entry->Name);
    for (const LevelList* list : player.Service<LocationLoader>().LevelLists())
        for (const LevelConfig* config : list->Configs()) tokens.insert(config->LocalizationToken);
    // Each header brings a second text with it: "Guns" also asks for "Clear Guns".
    for (const char* header : {"Units", "Guns", "Melee", "Props", "Vehicles"}) {
        tokens.insert(header);
        tokens.insert(std::string("Clear ") + header);
    }

    // A token without a single Latin letter, such as a bare number, has nothing to translate and
    // is passed over. The rest are gathered rather than checked one by one, so that a failure
    // lists all that are missing.
    std::vector<std::string> untranslated;
    for (const std::string& token : tokens)
        if (token.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos &&
            !translations.Find(token))
            untranslated.push_back(token);
    EXPECT_THAT(untranslated, testing::IsEmpty());
    // Had the walks above found nothing, the list of untranslated texts would be empty too and
    // prove nothing.
    EXPECT_GT(tokens.size(), 60u);
}

// Every entry of the catalogue is in the library and says whether a new player has it or what unlocks it, and a few
// open only after some time in Plinkard or Hailburst.
TEST_F(FreePlay, TheLibraryHoldsTheWholeCatalogueWithAFewLinkLocks) {
    // Comparing the two sets catches both mistakes: a catalogue file that the library leaves out,
    // and a library entry that comes from outside the five folders.
    const auto& library = player.Service<LibraryGameObjects>().GetAllData();
    std::set<std::string> listed;
    for (const BaseData* entry : library) listed.insert(entry->AssetId());
    std::set<std::string> files;
    for (const std::string& id : player.Service<Content>().ListAll())
        for (const char* kind : {"units/", "range/", "melee/", "props/", "vehicles/"})
            if (id.starts_with(std::string("sandbox/catalogue/") + kind)) files.insert(id);
    EXPECT_EQ(listed, files);

    auto& access = player.Service<ObjectAccess>();
    int linkLocked = 0;
    for (const BaseData* entry : library) {
        // An entry that is neither unlocked nor has a lock to show would leave the player with no
        // way to learn how to get it.
        EXPECT_TRUE(access.IsUnlocked(entry->Id) || access.GetLockedConfig(*entry)) << entry->AssetId();
        linkLocked += entry->LinkLockType != Core::LinkLockType::Unlocked;
    }
    EXPECT_GE(linkLocked, 2);
    // The division drops the remainder: of 50 entries, 50 / 4 gives 12, so at most 11 may be
    // locked this way.
    EXPECT_LT(linkLocked, static_cast<int>(library.size()) / 4);
}

TEST_F(FreePlay, ClearingOneKindOfWeaponCopesWithOnesAlreadyDestroyed) {
    EnterBackyard();
    auto& spawner = player.Service<SpawnObjects>();
    auto& pool = player.Service<Pool>();
    // All three count as ObjectsType::Weapon in the pool, so clearing one kind depends on the pool
    // still knowing which ChooseType each was made from.
    Object* pistol = spawner.CreatingGameObjectFromLibrary(ChooseType::Range, IdOf("Pistol"));
    Object* shotgun = spawner.CreatingGameObjectFromLibrary(ChooseType::Range, IdOf("Shotgun"));
    Object* bat = spawner.CreatingGameObjectFromLibrary(ChooseType::Melee, IdOf("Bat"));
    ASSERT_TRUE(pistol && shotgun && bat);
    player.Step(2);
    ASSERT_EQ(pool.CountOf(ObjectsType::Weapon), 3);
    // Destroyed directly and not through the pool, so that the clearing below has one range weapon
    // that is gone and one that still exists.
    pistol->Destroy();
    player.Step(2);

    pool.ClearAllFromChoose(ChooseType::Range);
    player.Step(2);
    // The pool's count and the scene's are both checked: a gun dropped from the pool but left in
    // the yard, or the other way round, would show in one of them. The bat is what remains.
    EXPECT_EQ(pool.CountOf(ObjectsType::Weapon), 1);
    EXPECT_EQ(player.Count("PickableWeapon"), 1);
    pool.ClearAllFromChoose(ChooseType::Melee);
    player.Step(2);
    EXPECT_EQ(pool.CountOf(ObjectsType::Weapon), 0);
    EXPECT_EQ(player.Count("PickableWeapon"), 0);
}

// A unit counts toward the limit of fifteen while its body lies in the yard, and no longer once it has vanished.
TEST_F(FreePlay, AUnitCountsTowardTheLimitUntilItsBodyVanishes) {
    EnterBackyard();
    player.Tap("Tabs/Unit");
    player.Wait(0.5f);
    auto& spawner = player.Service<SpawnObjects>();
    // Held by Ref, which turns false once its object is destroyed. The checks below rely on that,
    // as a plain pointer could not tell that a body had vanished.
    std::vector<Ref<Object>> units;
    // With a limit of 15 they are spread two units apart, from x = -14 for the first to x = 14 for
    // the last, at a height of 4.
    for (int i = 0; i < spawner.MaxUnits(); ++i) {
        units.emplace_back(spawner.CreatingGameObjectFromLibrary(ChooseType::Unit, IdOf("Rusty")));
        units.back()->SetPosition({-14 + 2.f * static_cast<float>(i), 4});
    }
    player.Wait(1);
    ASSERT_TRUE(player.SeesText("Units (15/15)"));

    // The last one, units[14], is left alive to be the one that still counts when the bodies have
    // gone.
    for (int i = 0; i < 14; ++i) units[i]->Get<HealthComponent>().DieImmediate();
    player.Wait(2);
    EXPECT_TRUE(units[0]);
    EXPECT_TRUE(player.SeesText("Units (15/15)"));
    // At the limit the spawner makes nothing and returns null, even though 14 of the 15 are dead.
    EXPECT_EQ(spawner.CreatingGameObjectFromLibrary(ChooseType::Unit, IdOf("Rusty")), nullptr);

    // That makes eight seconds since the deaths, long enough for the bodies to vanish; at two
    // seconds they were all still counted.
    player.Wait(6);
    EXPECT_FALSE(units[0]);
    EXPECT_TRUE(player.SeesText("Units (1/15)"));
    // The new unit brings the count to two, and destroying the survivor takes it back to one. So a
    // unit that is removed without dying gives up its place as well.
    EXPECT_NE(spawner.CreatingGameObjectFromLibrary(ChooseType::Unit, IdOf("Pip")), nullptr);
    units[14]->Destroy();
    player.Step(2);
    EXPECT_TRUE(player.SeesText("Units (1/15)"));
    EXPECT_EQ(player.Service<Pool>().CountOf(ObjectsType::Character), 1);
}

TEST_F(FreePlay, LocationsThatShareIdsAndBalancesThatNeedNothingAreContentErrors) {
    // Wraps the lists in a whole object template, because the lists are checked when an object
    // with a LocationLoader is made from it.
    const auto loaderWith = [&](const std::string& lists) {
        return "{components: {LocationLoader: {locationContainer: ., levelLists: [" + lists + "]}}}";
    };
    const std::string free =
        "{locationType: Sandbox, configs: [{locationType: Sandbox, id: 101}, "
        "{locationType: Sandbox, id: 102}]}";
    // The accepted case comes first and shows that the rest of the template is sound, so the
    // errors below can only come from the ids and types.
    EXPECT_NO_THROW(Make(loaderWith(free + ", {locationType: Bike, configs: [{locationType: Bike, id: 301}]}")));
    // The four cases break different rules. Id 102 appears in two lists; 90 and 150 repeat
    // nothing, yet the span between them takes in 101 and 102 of the other list; 101 appears twice
    // within one list; and a Bike location stands in a Sandbox list.
    for (const std::string& lists : std::vector<std::string>{
             free + ", {locationType: Bike, configs: [{locationType: Bike, id: 102}]}",
             free + ", {locationType: Bike, configs: [{locationType: Bike, id: 90}, {locationType: Bike, id: 150}]}",
             "{locationType: Sandbox, configs: [{locationType: Sandbox, id: 101}, {locationType: Sandbox, id: 101}]}",
             "{locationType: Sandbox, configs: [{locationType: Bike, id: 101}]}"})
        EXPECT_THROW(Make(loaderWith(lists)), ContentError) << lists;

    auto& content = player.Service<Content>();
    // A base of 1 with no growth is still accepted. A base of 0.5 is refused although each level
    // adds 50, and a negative step is refused although the base is 100.
    content.Define("sandbox/balance-fine", "{asset: GameBalance, levelBaseXP: 1, xpPerLevel: 0}");
    EXPECT_NO_THROW(content.GetAsset<GameBalance>("sandbox/balance-fine"));
    content.Define("sandbox/balance-free", "{asset: GameBalance, levelBaseXP: 0.5, xpPerLevel: 50}");
    EXPECT_THROW(content.GetAsset<GameBalance>("sandbox/balance-free"), ContentError);
    content.Define("sandbox/balance-falling", "{asset: GameBalance, levelBaseXP: 100, xpPerLevel: -1}");
    EXPECT_THROW(content.GetAsset<GameBalance>("sandbox/balance-falling"), ContentError);
}

// A touch that moves less than 7 pixels and ends within a quarter of a second clicks; one that moves further drags,
// and one held too long does neither. Of two click-only things under the finger, the nearer is clicked.
TEST_F(FreePlay, ATouchClicksOrDragsByHowFarAndHowLongItMoves) {
    EnterBackyard();
    // The component is added in code to an object made from a template. The box is two units wide
    // around (6, 6), the very point that is touched below.
    auto& box = Make("{name: Box, components: {BoxCollider: {size: [2, 2], trigger: true}}}", {6, 6}).Add<Touchable>();
    // The point is turned into a pixel anew for each touch, so that a view moved by an earlier one
    // does not make the finger miss. The move's duration is also how long the finger stays down.
    const auto touch = [&](float pixels, float seconds) {
        const Vec2 at = player.Locate(Playtest::Target::WorldPoint{{6, 6}});
        player.Press(Playtest::Target::Pixel{at});
        player.Move(Playtest::Target::Pixel{at + Vec2{pixels, 0}}, seconds);
        player.Release();
        player.Step(2);
    };
    player.Step();
    // Six pixels in 0.1 seconds is under both limits and clicks. Eight pixels in the same time is
    // too far and drags, ending in one drop. Two pixels in 0.4 seconds is near enough but too
    // slow, so the clicks stay at one.
    touch(6, 0.1f);
    EXPECT_EQ(box.clicks, 1);
    EXPECT_EQ(box.drags, 0);
    touch(8, 0.1f);
    EXPECT_EQ(box.clicks, 1);
    EXPECT_GT(box.drags, 0);
    EXPECT_EQ(box.drops, 1);
    touch(2, 0.4f);
    EXPECT_EQ(box.clicks, 1);

    box.attribute = DragAndDropAttribute::OnlyClick;
    // Its collider reaches from 5.5 to 9.5 across, so the touch at x = 6 lies on both objects. Its
    // centre is 1.5 units from the finger, while the box's is right under it.
    auto& farther =
        Make("{name: Far, components: {BoxCollider: {size: [4, 4], trigger: true}}}", {7.5f, 6}).Add<Touchable>();
    farther.attribute = DragAndDropAttribute::OnlyClick;
    player.Step();
    touch(0, 0.1f);
    EXPECT_EQ(box.clicks, 2);
    EXPECT_EQ(farther.clicks, 0);
}

// A restart comes back to the same location; going on leads to the next location of the same kind, and from the last
// one home to the menu.
TEST_F(FreePlay, AReloadGoesToTheSameLocationTheNextOfItsKindOrTheMenu) {
    // Configs are compared by address below, which works because the content service gives out the
    // same asset that the location lists hold.
    const auto& rock = player.Service<Content>().GetAsset<LevelConfig>("sandbox/locations/puzzle/rock-and-roll/config");
    const auto current = [&] { return player.Service<LocationLoader>().CurrentLevel(); };
    player.Service<LocationLoader>().LoadLocation(&rock);
    player.Wait(0.5f);
    auto& reloader = player.Service<Reloader>();

    reloader.ReloadLocation();
    player.Wait(1);
    EXPECT_EQ(current(), &rock);
    reloader.LoadNextLocation(true);
    player.Wait(1);
    ASSERT_TRUE(current());
    // Locations of a kind are numbered without a gap here, so the next one is recognised by its id
    // being one higher.
    EXPECT_EQ(current()->ID, rock.ID + 1);
    EXPECT_EQ(current()->LocationType, LocationType::Puzzle);
    // The location after this one is the last puzzle, so going on from there leads to the menu,
    // where no level is current.
    reloader.LoadNextLocation(true);
    player.Wait(1);
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(player.Sees("Title/Play"));
}

// In a location the zoom the player last chose wins, within the location's bounds, and none saved means the
// location's own; the menu always keeps its own.
TEST_F(FreePlay, ASavedZoomWinsInALocationWithinItsBoundsButNotInTheMenu) {
    const auto& yard = player.Service<Content>().GetAsset<LevelConfig>("sandbox/locations/free/backyard/config");
    const auto zoomWith = [&](float saved, const LevelConfig* location) {
        // The zoom must be saved before the location is set up, since it is the set-up that takes
        // it over. A null location means the menu's own configuration.
        player.Service<DataLoader>().SaveZoom(saved);
        location ? player.Service<LocationLoader>().LoadLocation(location)
                 : player.Service<LevelSetUp>().DefaultConfig();
        player.Step(2);
        return Zoom();
    };
    // Zero counts as nothing saved. The other two values lie far outside the bounds, so they come
    // back as the upper bound, y, and the lower bound, x.
    EXPECT_FLOAT_EQ(zoomWith(0, &yard), yard.StartOrthograpficSize);
    EXPECT_FLOAT_EQ(zoomWith(1000, &yard), yard.ZoomBorder.y);
    EXPECT_FLOAT_EQ(zoomWith(0.01f, &yard), yard.ZoomBorder.x);
    // The menu's zoom is measured with nothing saved and not written here as a number, so the test
    // holds whatever that zoom is.
    const float menu = zoomWith(0, nullptr);
    EXPECT_FLOAT_EQ(zoomWith(1000, nullptr), menu);
    EXPECT_FLOAT_EQ(zoomWith(0.01f, nullptr), menu);
}

// A location whose camera stands still shows one view, whatever zoom was saved, on every shape of screen that the game
// draws on (4:3 to 2.4:1), also when the window changes shape; a puzzle's view holds its walls, which shots bank off,
// and every character in it.
TEST_F(FreePlay, AStillCameraShowsTheWholeLocationWhateverTheSavedZoomAndTheScreensShape) {
    constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {2400, 1080}, {2400, 1000}, {1024, 768}, {960, 720}};
    // The puzzles' room has its inner walls at x = -11 and 11, its floor at 0 and its ceiling at 11.5.
    constexpr Rect kPuzzleRoom{{-11.5f, 0}, {11.5f, 11.5f}};
    // Collected over all locations, zooms and sizes, so that one run names each combination that
    // goes wrong.
    std::vector<std::string> faults;
    int still = 0;
    for (const LevelList* list : player.Service<LocationLoader>().LevelLists()) {
        for (const LevelConfig* config : list->Configs()) {
            // Locations whose camera the player can move are left out, since there the saved zoom
            // is meant to change the view.
            if (config->CameraController) continue;
            ++still;
            // Holds one view for each screen size. It starts empty for each location but outlives
            // the loop over the zooms, which is what lets views under different zooms be compared.
            std::map<std::pair<int, int>, Rect> views;
            for (const float saved : {0.f, 2.f, 30.f}) {
                player.Service<DataLoader>().SaveZoom(saved);
                player.Service<LocationLoader>().LoadLocation(config);
                player.Step(2);
                // The window changes shape while the location is open. From the second load on,
                // the location opens at 960x720, the last size of the round before, and must still
                // give the same view at 1280x720.
                for (const auto& [width, height] : kSizes) {
                    player.GetWorld().Get<Screen>().Resize(width, height);
                    player.Step();
                    const Rect view = player.GetWorld().Get<Drawing>().MainCamera()->VisibleArea();
                    const std::string where =
                        fmt::format("{} at {}x{} with a saved zoom of {}", config->AssetId(), width, height, saved);
                    // Here emplace inserts only if the size is new and otherwise gives back what
                    // is there. The view under a saved zoom of 0 thus becomes the reference, and
                    // those under 2 and 30 are measured against it.
                    const Rect first = views.emplace(std::pair{width, height}, view).first->second;
                    if (Distance(first.min, view.min) + Distance(first.max, view.max) > 0.01f)
                        faults.push_back(where + ": another view");
                    if (config->LocationType != LocationType::Puzzle) continue;
                    // Two opposite corners are enough for an upright rectangle. The room was taken
                    // half a unit wider than its inner walls on each side, so a strip of each wall
                    // has to be visible too.
                    if (!view.Contains(kPuzzleRoom.min) || !view.Contains(kPuzzleRoom.max))
                        faults.push_back(where + ": the walls are out of view");
                    // A character's bones are checked and not its root, which stays where the
                    // character was made. One bone out of view is enough for a fault.
                    for (const BaseCharacter* character : player.FindAll<BaseCharacter>())
                        if (!std::ranges::all_of(character->Bones(), [&](const Ref<CharacterBone>& bone) {
                                return view.Contains(bone->GetObject().Position());
                            }))
                            faults.push_back(where + ": " + character->GetObject().Name() + " is out of view");
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GE(still, 8);
}

// A tapped cell stays selected until it is tapped again, its page is left or its object is made: one tap on the sky
// makes one object.
TEST_F(FreePlay, ACellIsSelectedUntilItIsTappedAgainItsPageIsLeftOrItsObjectIsMade) {
    EnterBackyard();
    auto& hand = player.Service<Hand>();
    const Playtest::Target basil = Playtest::Target::Label{"Chef Basil"};
    player.Tap("Tabs/Unit");
    player.Wait(0.5f);
    player.Tap(basil);
    EXPECT_TRUE(hand.HaveData());
    // The second tap on the same cell takes the choice back.
    player.Tap(basil);
    EXPECT_FALSE(hand.HaveData());

    player.Tap(basil);
    // Goes back to the categories with the cell still selected, which must drop the choice as
    // well.
    player.Tap("Tray/Comeback");
    player.Wait(0.5f);
    EXPECT_FALSE(hand.HaveData());

    player.Tap("Tabs/Unit");
    player.Wait(0.5f);
    player.Tap(basil);
    player.Tap(Playtest::Target::WorldPoint{{2, 3}});
    EXPECT_FALSE(hand.HaveData());
    // Nothing is selected any more, so this second tap on the sky must make nothing. The count of
    // one below would be two if the hand had kept its choice.
    player.Tap(Playtest::Target::WorldPoint{{-2, 3}});
    player.Step(2);
    EXPECT_EQ(player.Service<SpawnObjects>().UnitsCount(), 1);
}

// Escape goes back a step at a time: from a library page to the categories, and only then out of the yard.
TEST_F(FreePlay, EscapeClosesALibraryPageBeforeItLeavesTheYard) {
    EnterBackyard();
    player.Tap("Tabs/Unit");
    player.Wait(0.5f);
    player.Tap(Playtest::Target::Label{"Rusty"});
    // A unit is put into the yard so that its survival can prove that the first Escape did not
    // leave or reload the yard.
    player.Tap(Playtest::Target::WorldPoint{{0, 3}});
    player.Wait(1);
    ASSERT_EQ(player.Service<SpawnObjects>().UnitsCount(), 1);
    ASSERT_TRUE(player.Sees("Tray/Comeback"));

    // The key stays down for a tenth of a second, and that one press must go back a single step.
    // If it were acted on again while held, it would close the page and leave the yard at once.
    player.HoldKey(Key::Escape, 0.1f);
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees("Tray/Comeback"));
    EXPECT_TRUE(player.Sees("Tabs/Unit"));
    EXPECT_FALSE(player.Sees("Title/Play"));
    EXPECT_EQ(player.Service<SpawnObjects>().UnitsCount(), 1);

    player.HoldKey(Key::Escape, 0.1f);
    player.Wait(1.5f);
    EXPECT_TRUE(player.Sees("Title/Play"));
}

// Every 15 seconds in the Sandbox, its menu too, counts one more in the Sandbox record and tells the analytics.
TEST_F(FreePlay, EveryFifteenSecondsCountOneMoreAndAreReported) {
    const auto count = [&] { return player.Service<Core::SessionProgressService>().SandboxData().LevelsCompleted; };
    // The counts are compared with this starting value, so the test does not depend on what the
    // record already holds.
    const int before = count();
    // The checks keep half a second away from the moment of counting: nothing yet at 14.5 seconds,
    // one at 15.5 and two at 30.5.
    player.Wait(14.5f);
    EXPECT_EQ(count(), before);
    player.Wait(1);
    EXPECT_EQ(count(), before + 1);
    player.Wait(15);
    EXPECT_EQ(count(), before + 2);
    // The event carries the number as a quoted string: starting from 0, the file must contain
    // "SandboxLevel":"2".
    EXPECT_THAT(*ReadFile(player.DataFolder() + "/events.jsonl"),
                testing::HasSubstr(fmt::format(R"("SandboxLevel":"{}")", before + 2)));
}

// A gun made from the library with a tap on a hero's mark is in his hands a frame later; one made beside him stays
// where it was made.
TEST_F(FreePlay, AGunMadeOnAHerosMarkIsInHisHandsAFrameLater) {
    EnterBackyard();
    player.Tap("Tabs/Unit");
    player.Wait(0.5f);
    player.Tap(Playtest::Target::Label{"Chef Basil"});
    player.Tap(Playtest::Target::WorldPoint{{2, 3}});
    player.Wait(2);
    // He is the one character in the yard, so asking for any character gives him.
    auto& hero = player.Get<BaseCharacter>();
    // He wanders, so his mark is looked for just before each tap.
    const auto mark = [&] { return player.Find("Mark")->Position(); };
    player.Tap("Tray/Comeback");
    player.Wait(0.5f);
    player.Tap("Tabs/Range");
    player.Wait(0.5f);

    player.Tap(Playtest::Target::Label{"Pistol"});
    // Four units beside the mark, the pistol must not be picked up. This shows that the later
    // pistol is in his hands because of where it was made.
    player.Tap(Playtest::Target::WorldPoint{mark() + Vec2{4, 0}});
    player.Step(3);
    EXPECT_FALSE(hero.GetWeaponHandler()->HaveWeapon());

    // Making the first pistol ended the selection, so the cell has to be tapped again.
    player.Tap(Playtest::Target::Label{"Pistol"});
    player.Tap(Playtest::Target::WorldPoint{mark()});
    player.Step(3);
    ASSERT_TRUE(hero.GetWeaponHandler()->HaveWeapon());
    EXPECT_EQ(hero.GetWeaponHandler()->Weapon()->Data->Name, "Pistol");
    // The first pistol still lies in the yard, and the one in his hands counts too.
    EXPECT_EQ(player.Count("PickableWeapon"), 2);
}

TEST_F(FreePlay, AVehicleRevivedWithoutACheckpointComesBackAtThePlayersRevivePoint) {
    EnterBackyard();
    auto& revive = player.Service<ReviveSystem>();
    ASSERT_FALSE(revive.HaveCheckPoint());
    const auto car = player.Service<Content>().GetTemplate<BaseVehicleLogic>("sandbox/vehicles/car/car");
    // The signal tells the revive system which vehicle to bring back, so it has to come before the
    // revive itself.
    player.Service<SignalBus>().Fire(ReviveVehicleSignal{car, nullptr});
    Object& fallen = Make("{name: Fallen}", {6, 1});
    revive.Init(fallen, {6, 1});
    revive.Revive();
    // Just over a second, so that the revive has finished but the new car has had little time to
    // move.
    player.Wait(1.05f);

    const auto vehicles = player.FindAll<BaseVehicleLogic>();
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_NEAR(vehicles[0]->GetObject().Position().x, 6, 0.01f);
    // The height is allowed half a unit, much more than the 0.01 across, because the car may
    // already be falling or settling.
    EXPECT_NEAR(vehicles[0]->GetObject().Position().y, 1 + ReviveSystem::UP_POSITION, 0.5f);
    // There must be one player's control and not a second beside it, and the object that fell must
    // be gone.
    EXPECT_EQ(player.Count("PlayerCharacterControll"), 1);
    EXPECT_FALSE(player.Find("Fallen"));
}

TEST_F(FreePlay, TheWheelForwardAndSpreadingFingersZoomInAndTheOppositeZoomsOut) {
    EnterBackyard();
    // Returns by how much the gesture changed the zoom, so a negative result means a closer view.
    // The wait lets the change take effect before it is measured.
    const auto zoomBy = [&](const std::function<void()>& gesture) {
        const float before = Zoom();
        gesture();
        player.Wait(0.5f);
        return Zoom() - before;
    };
    // Two fingers, 0 and 1, lie on either side of x = 640 and move one after the other. From 40 to
    // 300 the gap between them grows from 80 to 600 pixels. Both are lifted at the end, so that
    // the next gesture starts with none down.
    const auto spread = [&](float from, float to) {
        player.Press(Playtest::Target::Pixel{{640 - from, 250}}, 0);
        player.Press(Playtest::Target::Pixel{{640 + from, 250}}, 1);
        player.Move(Playtest::Target::Pixel{{640 - to, 250}}, 0.3f, 0);
        player.Move(Playtest::Target::Pixel{{640 + to, 250}}, 0.3f, 1);
        player.Release(0);
        player.Release(1);
    };
    EXPECT_LT(zoomBy([&] { player.TurnWheel(2); }), 0);
    EXPECT_GT(zoomBy([&] { player.TurnWheel(-2); }), 0);
    EXPECT_LT(zoomBy([&] { spread(40, 300); }), 0);
    EXPECT_GT(zoomBy([&] { spread(300, 40); }), 0);
}

// Whatever is flung, at the speed limit and in any direction, stays inside the yard.
TEST_F(SandboxTest, EveryFreePlayYardIsEnclosed) {
    player.Service<Content>().Define("sandbox/flung",
                                     "{layer: Prop, components: {Rigidbody: {mass: 2}, BoxCollider: {size: 0.6}}}");
    for (const char* yard : {"sandbox/backyard", "sandbox/rooftops", "sandbox/canyon"}) {
        player.LoadScene(yard);
        // Refs, so that a box destroyed on its way out fails the check below and is not read after
        // it has gone.
        std::vector<Ref<Rigidbody>> flung;
        // Left, right, straight up and the two upper diagonals. Multiplied by 100, the first
        // becomes a velocity of (-100, 20).
        for (const Vec2& direction : {Vec2{-1, 0.2f}, Vec2{1, 0.2f}, Vec2{0, 1}, Vec2{-0.7f, 0.7f}, Vec2{0.7f, 0.7f}}) {
            auto& box = Spawn("sandbox/flung", {0, 6}).Get<Rigidbody>();
            box.SetVelocity(direction * 100.f);
            flung.emplace_back(box);
        }
        player.Wait(4);
        for (const Ref<Rigidbody>& box : flung) {
            ASSERT_TRUE(box) << yard;
            const Vec2 at = box->GetObject().Position();
            EXPECT_LT(std::abs(at.x), 50) << yard;
            EXPECT_GT(at.y, -15) << yard;
            EXPECT_LT(at.y, 35) << yard;
        }
    }
}

// Each yard plays music of its own over an ambience, and has a background that moves slower than the view.
TEST_F(SandboxTest, EveryFreePlayYardHasItsOwnMusicAmbienceAndParallax) {
    // Clips are told apart by address, so three yards with three tunes leave three in the set, and
    // a tune used twice would leave two.
    std::set<const AudioClip*> tunes;
    for (const char* yard : {"sandbox/backyard", "sandbox/rooftops", "sandbox/canyon"}) {
        player.LoadScene(yard);
        player.Wait(0.5f);
        // A source that is there but silent gives null, so having a clip assigned is not enough to
        // pass.
        const auto playing = [&](const char* path) {
            const auto& source = player.Find(path)->Get<AudioSource>();
            return source.IsPlaying() ? source.Clip() : nullptr;
        };
        const AudioClip* music = playing("Audio/Music");
        EXPECT_TRUE(music && playing("Audio/BackgroundNoise")) << yard;
        tunes.insert(music);
        EXPECT_GE(player.FindAll<Paralax>().size(), 2u) << yard;
    }
    EXPECT_EQ(tunes.size(), 3u);
}

// The dialog cannot be reached from the library, whose cells are all usable, so it is opened as the level-up panel
// would open it; a level condition shows only the OK button, and every text stays on the panel.
TEST(UnlockDialog, ShowsALevelConditionWithinItsPanelAtEverySizeAndInBothLanguages) {
    // The screen size is given when a player is made, so each size and language gets a player of
    // its own.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        for (const char* language : {"English", "Russian"}) {
            // Started before the player, so that errors during its making and the loading of the
            // scene are caught as well.
            const LogCapture log;
            Playtest::Player player({.width = width, .height = height});
            player.LoadScene("sandbox/backyard");
            player.Service<Translations>().SetLanguage(language);
            auto& access = player.Service<ObjectAccess>();
            const BaseData* clank = nullptr;
            for (const BaseData* entry : player.Service<LibraryGameObjects>().GetAllData())
                if (entry->Name == "Sir Clank") clank = entry;
            ASSERT_TRUE(clank && access.GetLockedConfig(*clank));
            // The dialog needs the overlay of some cell to be opened with. Which one does not
            // matter to these checks, so the last one found is taken.
            ItemAccess* overlay = nullptr;
            for (const Object* root : player.GetWorld().Roots())
                for (ItemAccess* found : root->FindAllInChildren<ItemAccess>(Among::All)) overlay = found;
            ASSERT_TRUE(overlay);
            auto& dialog = player.Service<UnlockItemWindow>();
            dialog.Initialize(*access.GetLockedConfig(*clank), *overlay);
            dialog.Open();
            player.Wait(0.5f);

            const std::string where = std::string(language) + " at " + std::to_string(width);
            // Compared as a std::string, because comparing two character pointers would compare
            // addresses and not the words.
            EXPECT_TRUE(player.SeesText(language == std::string("English") ? "LEVEL 3 REQUIRED" : "НУЖЕН УРОВЕНЬ 3"))
                << where;
            EXPECT_TRUE(player.Sees("UnlockDialog/Panel/Ok")) << where;
            EXPECT_FALSE(player.Sees("UnlockDialog/Panel/Buy")) << where;
            EXPECT_FALSE(player.Sees("UnlockDialog/Panel/Cancel")) << where;
            // The panel and its parts are measured with the same kind of rectangle, so they can be
            // compared directly. A part is inside if both its lowest and its highest corner are,
            // which a longer Russian text must manage too.
            const Rect panel = player.Find("UnlockDialog/Panel")->Get<UiRect>().Area();
            for (const char* part : {"Panel/Header/Label", "Panel/Info", "Panel/Ok/Label"}) {
                const Rect rect = player.Find(std::string("UnlockDialog/") + part)->Get<UiRect>().Area();
                EXPECT_TRUE(panel.Contains(rect.min) && panel.Contains(rect.max)) << part << ", " << where;
            }
            player.Tap("UnlockDialog/Panel/Ok");
            player.Wait(0.5f);
            EXPECT_FALSE(player.Sees("UnlockDialog/Panel")) << where;
            EXPECT_THAT(log.errors, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace tumbleyard::Sandbox
