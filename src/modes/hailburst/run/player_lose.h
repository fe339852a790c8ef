#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Core {
class AdsService;
class TimeService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Hailburst {

class AllServices;
class Hero;
class IInputService;
class LoseView;

// Stops the game when the hero has died, and revives it for a rewarded ad.
class PlayerLose : public Tracked, public Core::IInitializable {
public:
    void Construct(LoseView& loseView, Hero& hero, Core::TimeService& timeService, AllServices& allServices,
                   Core::AdsService& adsService);

    void Initialize() override;

private:
    void Lose();
    void Continue();
    void Revive();

    Ref<LoseView> _loseView;
    Ref<Hero> _hero;
    Core::TimeService* _timeService = nullptr;
    IInputService* _inputService = nullptr;
    Ref<Core::AdsService> _adsService;
};

}  // namespace tumbleyard::Hailburst
