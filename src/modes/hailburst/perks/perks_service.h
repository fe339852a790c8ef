#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "modes/hailburst/composition/all_services.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Hailburst {

class EnemySpawner;
class Hero;
class IInputService;
class PerkBase;
class PerksChooseWindow;
class PerksContainer;

// Offers up to three of the perks not yet taken when a fight is won, and applies the one that is chosen. The hero
// chooses only while up: a knock-out comes first, and puts the offer away until the revival.
class PerksService : public Tracked, public IService, public Core::IInitializable {
public:
    explicit PerksService(PerksContainer& perksContainer);
    void Construct(PerksChooseWindow& perksChooseWindow, AllServices& allServices, Hero& hero);

    void Initialize() override;
    // Arms one offer, for when the last enemy is gone.
    void WaitEnemySpawner();
    void AddPerk(PerkBase& perk);

    // Raised after a choice, or at once when there is nothing to offer.
    Event<> OnPerkSelected;

private:
    static constexpr size_t _numberShowPerks = 3;

    void Offer();
    void DrawOffer();
    void ShowOffer();
    void PutOfferAway();
    void ApplyPerk(PerkBase& perk);

    Ref<PerksContainer> _perksContainer;
    std::vector<Ref<PerkBase>> _allPerks;
    // The offer that waits for a choice, if any.
    std::vector<Ref<PerkBase>> _selectedPerks;
    Ref<PerksChooseWindow> _perksChooseWindow;
    AllServices* _allServices = nullptr;
    Ref<Hero> _hero;
    EnemySpawner* _enemySpawner = nullptr;
    IInputService* _inputService = nullptr;
};

}  // namespace tumbleyard::Hailburst
