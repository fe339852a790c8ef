/*
 * A won fight leads to one offer: Offer draws perks, shows them and turns the controls off, and
 * ApplyPerk applies the choice, turns the controls on and raises OnPerkSelected. A non-empty
 * _selectedPerks marks an offer as waiting, and the hero's fall and revival hide and show the
 * window by it. Construct has to run before Initialize, which looks up the services through
 * _allServices.
 */
#include "modes/hailburst/perks/perks_service.h"

#include <algorithm>

#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/perks/perk_base.h"
#include "modes/hailburst/perks/perks_choose_window.h"

namespace tumbleyard::Hailburst {

PerksService::PerksService(PerksContainer& perksContainer) : _perksContainer(perksContainer) {}

void PerksService::Construct(PerksChooseWindow& perksChooseWindow, AllServices& allServices, Hero& hero) {
    _perksChooseWindow = perksChooseWindow;
    _allServices = &allServices;
    _hero = hero;
}

void PerksService::Initialize() {
    _enemySpawner = _allServices->GetService<EnemySpawner>();
    _inputService = _allServices->GetService<IInputService>();
    for (PerkBase* perk : _perksContainer->Perks())
        if (!perk->IsNotFirstState()) AddPerk(*perk);
    _hero->OnFell.Add(this, &PerksService::PutOfferAway);
    _hero->OnRevived.Add(this, &PerksService::ShowOffer);
}

void PerksService::WaitEnemySpawner() {
    _enemySpawner->OnAllEnemyDeactivate.Add(this, &PerksService::Offer);
}

void PerksService::AddPerk(PerkBase& perk) {
    if (std::find(_allPerks.begin(), _allPerks.end(), &perk) == _allPerks.end()) _allPerks.push_back(perk);
}

void PerksService::Offer() {
    // Removing the handler first makes the arming good for one fight, so the next offer needs
    // another WaitEnemySpawner.
    _enemySpawner->OnAllEnemyDeactivate.Remove(this);
    DrawOffer();
    if (_selectedPerks.empty()) return OnPerkSelected.Raise();
    // With the hero down the offer still waits, and OnRevived shows it later.
    if (!_hero->IsDead()) ShowOffer();
    _perksChooseWindow->OnSelectedPerks.Add(this, &PerksService::ApplyPerk);
    _inputService->Deactivate();
}

void PerksService::DrawOffer() {
    _selectedPerks.clear();
    std::vector<Ref<PerkBase>> candidates = _allPerks;
    // Drawing from a copy without putting back keeps the offer free of duplicates: five candidates
    // give three perks, two give both. Perks that are not chosen stay in _allPerks for later
    // offers.
    while (!candidates.empty() && _selectedPerks.size() < _numberShowPerks) {
        PerkBase* drawn = _perksContainer->Rng().Pick(candidates);
        _selectedPerks.push_back(drawn);
        std::erase(candidates, drawn);
    }
}

void PerksService::ShowOffer() {
    if (!_selectedPerks.empty()) _perksChooseWindow->Show(_selectedPerks);
}

// The controls stay off meanwhile: the offer still waits for its choice.
void PerksService::PutOfferAway() {
    if (!_selectedPerks.empty()) _perksChooseWindow->Hide();
}

void PerksService::ApplyPerk(PerkBase& perk) {
    // Cleared before the perk takes effect, so that a fall or revival from here on finds no offer
    // to hide or show.
    _selectedPerks.clear();
    perk.On();
    std::erase(_allPerks, &perk);
    _perksChooseWindow->OnSelectedPerks.Remove(this);
    _inputService->Activate();
    OnPerkSelected.Raise();
}

}  // namespace tumbleyard::Hailburst
