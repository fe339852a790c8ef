#include <fmt/core.h>
#include <gmock/gmock.h>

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
#include "playtest/player.h"
#include "sandbox/shell/composition/ad_window.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/simulation/contracts/signals.h"
#include "support/world_test.h"

namespace tumbleyard::Sandbox {
namespace {

// The countdown bobs this far down from its place.
constexpr float kBob = 8;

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
                    area.min.y -= kBob;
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
