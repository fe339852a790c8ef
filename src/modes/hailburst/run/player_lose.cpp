/*
 * Lose stops time, turns the controls off and opens the lose view, and Revive takes back all three
 * after the hero's revival. Between them stands Continue, which asks for a rewarded ad and passes
 * Revive on as its callback.
 */
#include "modes/hailburst/run/player_lose.h"

#include "core/ads/ads_service.h"
#include "core/scenes/time_service.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/views/run_views.h"

namespace tumbleyard::Hailburst {

void PlayerLose::Construct(LoseView& loseView, Hero& hero, Core::TimeService& timeService, AllServices& allServices,
                           Core::AdsService& adsService) {
    _loseView = loseView;
    _hero = hero;
    _timeService = &timeService;
    _inputService = allServices.GetService<IInputService>();
    _adsService = adsService;
}

void PlayerLose::Initialize() {
    _hero->OnDead.Add(this, &PlayerLose::Lose);
    _loseView->OnContinue.Add(this, &PlayerLose::Continue);
}

void PlayerLose::Lose() {
    _timeService->StopTime();
    _inputService->Deactivate();
    _loseView->Activate();
}

void PlayerLose::Continue() {
    // The ad may end after this object has gone, so the callback holds a Ref and checks it. Until
    // the callback runs, the game stays stopped and the view stays open.
    _adsService->TryShowRewarded([self = Ref<PlayerLose>(this)] {
        if (self) self->Revive();
    });
}

void PlayerLose::Revive() {
    _hero->Revival();
    _timeService->PlayTime();
    _inputService->Activate();
    _loseView->Deactivate();
}

}  // namespace tumbleyard::Hailburst
