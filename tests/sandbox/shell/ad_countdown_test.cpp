#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/links/link_service.h"
#include "platform/inject/signal_bus.h"
#include "platform/services/translations.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "playtest/player.h"
#include "sandbox/shell/composition/ad_window.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/unlocks/item_access.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/unlock_item_window.h"
#include "sandbox/simulation/contracts/signals.h"
#include "support/world_test.h"

namespace tumbleyard::Sandbox {
namespace {

// The countdown bobs this far up from its place.
constexpr float kBob = 5;

// What is painted on the screen below an object, but for what lies under `skipped`.
void GatherPainted(const Object& object, const Object& skipped, const Ui& ui, std::vector<const Object*>& painted) {
    if (!object.IsActive() || &object == &skipped) return;
    const Graphic* graphic = object.Find<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0 && ui.IsShown(object)) painted.push_back(&object);
    for (const Object* child : object.Children()) GatherPainted(*child, skipped, ui, painted);
}

// The parts of a HUD that it shows only at times, such as the panels after a win or a loss.
void GatherHidden(Object& object, std::vector<Object*>& hidden) {
    if (!object.IsActiveSelf()) {
        hidden.push_back(&object);
        return;
    }
    for (Object* child : object.Children()) GatherHidden(*child, hidden);
}

// The countdown to an ad break may come at any moment of play, in any location: nothing that is painted on the screen
// there, a location's own panels after a win or a loss too, may lie under it or over it.
TEST(AdCountdown, OverlapsNothingThatALocationShowsAtEverySizeAndInBothLanguages) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        const LogCapture log;
        Playtest::Player player({.width = width, .height = height});
        player.LoadScene("Sandbox");
        std::vector<const LevelConfig*> configs;
        for (const LevelList* list : player.Service<LocationLoader>().LevelLists())
            configs.insert(configs.end(), list->Configs().begin(), list->Configs().end());

        std::set<std::string> overlaps;
        int panels = 0;
        for (const LevelConfig* config : configs) {
            player.LoadScene("Sandbox");
            player.Service<LocationLoader>().LoadLocation(config);
            player.Wait(0.5f);
            // It is shown as it is once it has faded in; letting it count down would bring the ad break.
            Object& countdown = player.Get<AdWindow>().GetObject();
            Object& notice = *countdown.FindChild("Notice");
            notice.Get<CanvasGroup>().SetAlpha(1);
            notice.SetActive(true);
            std::vector<Object*> hidden;
            for (Object* location : player.Find("Location")->Children())
                for (const Canvas* hud : location->FindAllInChildren<Canvas>(Among::All))
                    GatherHidden(hud->GetObject(), hidden);
            panels += static_cast<int>(hidden.size());

            for (const char* language : {"English", "Russian"}) {
                player.Service<Translations>().SetLanguage(language);
                const auto check = [&](const std::string& when) {
                    player.Wait(0.3f);
                    const Ui& ui = player.GetWorld().Get<Ui>();
                    ASSERT_TRUE(ui.IsShown(notice));
                    Rect area = *ui.ScreenRect(notice);
                    area.max.y += kBob;
                    std::vector<const Object*> painted;
                    for (const Object* root : player.GetWorld().Roots()) GatherPainted(*root, countdown, ui, painted);
                    for (const Object* object : painted)
                        if (ui.ScreenRect(*object)->Overlaps(area))
                            overlaps.insert(fmt::format("{} in {}{} at {}x{} in {}", object->Path(), config->AssetId(),
                                                        when, width, height, language));
                };
                check("");
                for (Object* panel : hidden) {
                    panel->SetActive(true);
                    check(" with " + panel->Name() + " shown");
                    panel->SetActive(false);
                }
            }
        }
        EXPECT_THAT(overlaps, testing::IsEmpty());
        EXPECT_GE(panels, 8 * 3);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
}

// Whether any point of `area` lies on the object's own rectangle, which may be turned.
bool Covers(const Ui& ui, const Rect& area, const Object& object) {
    if (!ui.ScreenRect(object)->Overlaps(area)) return false;
    const Rect own = UiRect::AreaOf(&object);
    for (float x = area.min.x; x <= area.max.x; x += 2)
        for (float y = area.min.y; y <= area.max.y; y += 2)
            if (own.Contains(ui.ToLocal(object, {x, y}))) return true;
    return false;
}

// What a player reads or touches: a text, a control, or what holds a text, such as a window's header or a counter's
// plate. Wallpaper, rays and pictures are not.
bool Matters(Ui& ui, const Object& object) {
    if (ui.IsTouchable(object) || ui.ShownText(object)) return true;
    return std::ranges::any_of(object.Children(), [&](const Object* child) { return Matters(ui, *child); });
}

// The countdown comes every so often wherever the player is in the Sandbox: on the title and the menus, in play, and
// over any window. On none of them may it hide a title, a window's header, a counter or a control, nor anything hide
// it. What spans the whole screen, such as a dimmer or a strip along an edge, is looked past; what it holds is not.
TEST(AdCountdown, HidesNoTitleHeaderCounterOrControlOnAnyScreenAndNothingHidesIt) {
    using Player = Playtest::Player;
    const auto inMission = [](Player& player, size_t list) {
        LocationLoader& loader = player.Service<LocationLoader>();
        loader.LoadLocation(loader.LevelLists().at(list)->Configs()[0]);
        player.Wait(1);
    };
    const std::pair<std::string, std::function<void(Player&)>> screens[] = {
        {"the title", [](Player&) {}},
        {"the modes", [](Player& player) { player.Tap("Title/Play"); }},
        {"the missions",
         [](Player& player) {
             player.Tap("Title/Play");
             ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Choice/Missions"); }));
             player.Tap("Choice/Missions");
         }},
        {"the yards",
         [](Player& player) {
             player.Tap("Title/Play");
             ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Choice/FreePlay"); }));
             player.Tap("Choice/FreePlay");
         }},
        {"the settings over the title", [](Player& player) { player.Tap("OpenSettings"); }},
        {"free play with the tray open",
         [&](Player& player) {
             inMission(player, 0);
             player.Tap("Tabs/Range");
         }},
        {"the unlock dialog over free play",
         [&](Player& player) {
             inMission(player, 0);
             const auto& access = player.Service<ObjectAccess>();
             for (const BaseData* entry : player.Service<LibraryGameObjects>().GetAllData()) {
                 const auto* locked = access.GetLockedConfig(*entry);
                 if (!locked) continue;
                 ItemAccess* overlay = nullptr;
                 for (const Object* root : player.GetWorld().Roots())
                     for (ItemAccess* found : root->FindAllInChildren<ItemAccess>(Among::All)) overlay = found;
                 ASSERT_TRUE(overlay);
                 player.Service<UnlockItemWindow>().Initialize(*locked, *overlay);
                 player.Service<UnlockItemWindow>().Open();
                 return;
             }
             FAIL() << "nothing is locked";
         }},
        {"a challenge", [&](Player& player) { inMission(player, 1); }},
        {"the win window",
         [&](Player& player) {
             inMission(player, 1);
             player.Service<SignalBus>().Fire<WinSignal>();
         }},
        {"the lose window",
         [&](Player& player) {
             inMission(player, 1);
             player.Service<SignalBus>().Fire<LoseSignal>();
         }},
        {"the level-up panel",
         [&](Player& player) {
             inMission(player, 1);
             player.Service<SignalBus>().Fire<WinSignal>();
             player.Wait(1);
             player.Find("WinWindow")->FindChild("LevelUp")->SetActive(true);
         }},
        {"the settings over a challenge",
         [&](Player& player) {
             inMission(player, 1);
             player.Find("Ui")->FindChild("Settings")->SetActive(true);
         }},
        // Last, as it outlives a scene load.
        {"the lock window over free play",
         [&](Player& player) {
             inMission(player, 0);
             player.Get<Core::LinkService>().LockPanelPush(Core::LinkLockType::Tank);
         }},
    };
    const LogCapture log;
    std::set<std::string> faults;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        for (const char* language : {"English", "Russian"}) {
            // A player of its own for each, so that the real countdown, which runs on, never comes.
            Player player({.width = width, .height = height});
            for (const auto& [screen, open] : screens) {
                const std::string where = fmt::format("{} at {}x{} in {}", screen, width, height, language);
                player.LoadScene("Sandbox");
                player.Service<Translations>().SetLanguage(language);
                player.Wait(1);
                open(player);
                player.Wait(1.5f);
                Object& countdown = player.Get<AdWindow>().GetObject();
                Object& notice = *countdown.FindChild("Notice");
                CanvasGroup& group = notice.Get<CanvasGroup>();
                group.SetAlpha(1);
                notice.SetActive(true);
                player.Wait(0.3f);

                Ui& ui = player.GetWorld().Get<Ui>();
                Rect area = *ui.ScreenRect(notice);
                area.max.y += kBob;
                const Vec2 screenSize(static_cast<float>(width), static_cast<float>(height));
                std::vector<const Object*> painted;
                for (const Object* root : player.GetWorld().Roots()) GatherPainted(*root, countdown, ui, painted);
                for (const Object* object : painted) {
                    const Vec2 size = ui.ScreenRect(*object)->Size();
                    const bool spans = size.x >= screenSize.x - 1 || size.y >= screenSize.y - 1;
                    if (!spans && Matters(ui, *object) && Covers(ui, area, *object))
                        faults.insert(fmt::format("it hides {} on {}", object->Path(), where));
                }

                group.SetBlocksRaycasts(true);
                const Object* front = ui.Raycast(ui.ScreenRect(notice)->Centre());
                group.SetBlocksRaycasts(false);
                if (!front || !front->IsWithin(notice))
                    faults.insert(fmt::format("{} hides it on {}", front ? front->Path() : "nothing", where));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The countdown may come while a mission's result or any other window is open over the yard. It is drawn in front of
// each, and lets the touches through to the window beneath.
TEST(AdCountdown, IsInFrontOfEveryWindowAndLetsTheTouchesThrough) {
    const std::pair<std::string, std::function<void(Playtest::Player&)>> windows[] = {
        {"the lose window", [](Playtest::Player& player) { player.Service<SignalBus>().Fire<LoseSignal>(); }},
        {"the win window", [](Playtest::Player& player) { player.Service<SignalBus>().Fire<WinSignal>(); }},
        {"the settings", [](Playtest::Player& player) { player.Find("Ui")->FindChild("Settings")->SetActive(true); }},
        {"the lock offer",
         [](Playtest::Player& player) { player.Get<Core::LinkService>().LockPanelPush(Core::LinkLockType::Tank); }},
    };
    const LogCapture log;
    Playtest::Player player;
    for (const auto& [window, open] : windows) {
        player.LoadScene("Sandbox");
        player.Service<LocationLoader>().LoadLocation(player.Service<LocationLoader>().LevelLists()[1]->Configs()[0]);
        player.Wait(0.5f);
        Object& notice = *player.Get<AdWindow>().GetObject().FindChild("Notice");
        CanvasGroup& group = notice.Get<CanvasGroup>();
        group.SetAlpha(1);
        notice.SetActive(true);
        open(player);
        player.Wait(1.5f);
        Ui& ui = player.GetWorld().Get<Ui>();
        const Vec2 centre = ui.ScreenRect(notice)->Centre();
        const Object* beneath = ui.Raycast(centre);
        EXPECT_TRUE(beneath && !beneath->IsWithin(notice)) << window;
        // Made to take touches for a moment, the notice is what a touch there reaches unless something lies over it.
        group.SetBlocksRaycasts(true);
        const Object* front = ui.Raycast(centre);
        group.SetBlocksRaycasts(false);
        EXPECT_TRUE(front && front->IsWithin(notice)) << window << " covers it with " << (front ? front->Path() : "");
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tumbleyard::Sandbox
