/*
 * Creates the cards of one location type and fills each with its name, picture, lock and the level
 * it loads. The spawner sorts the levels and links each card to the level before it, whose
 * completion opens the card; placeholder cards follow the real ones. Names are written once at
 * setup and again whenever the localized text raises its update event. A click on a card's button
 * goes to the location loader.
 */
#include "sandbox/shell/menu/location_cards.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/menu/castom_lean_localized_text.h"
#include "sandbox/shell/menu/check_level_access.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void LoadLocationOnClick::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("location", _location);
}

void LoadLocationOnClick::Construct(LocationLoader& locationLoader) {
    _locationLoader = locationLoader;
}

void LoadLocationOnClick::Start() {
    // The handler reads _location at the click, so a location set after Start still counts.
    _button->OnClick.Add(this, &LoadLocationOnClick::LoadLocation);
}

void LoadLocationOnClick::LoadLocation() {
    _locationLoader->LoadLocation(_location);
}

void LocationCardUI::Describe(Fields& fields) {
    fields.Required("name", _name);
    fields.Optional("setNumberToName", _setNumberToName);
    fields.Required("castomLeanLocalized", _castomLeanLocalized);
    fields.Required("loadLocationOnClick", _loadLocationOnClick);
    fields.Required("checkLevelAccess", _checkLevelAccess);
    fields.Required("imageRect", _imageRect);
    fields.Required("locationImage", _locationImage);
    fields.Required("coomingSoonSprite", _coomingSoonSprite);
}

void LocationCardUI::SetConfig(const LevelConfig& levelConfig, const LevelConfig* previousLevel) {
    _levelConfig = levelConfig;
    // Without CheckAccess the lock isn't touched and stays as the prefab has it.
    if (levelConfig.CheckAccess) _checkLevelAccess->SetCheckConfig(previousLevel);
    _loadLocationOnClick->SetConfig(levelConfig);
    // A zero position means that none is given, so the image keeps the prefab's place.
    if (levelConfig.Position != Vec2(0)) _imageRect->SetAnchoredPosition(levelConfig.Position);
    _locationImage->SetSprite(levelConfig.Sprite);
    // The event covers later language changes; the direct call below fills in the name for now.
    _castomLeanLocalized->TryUpdateTranslation.Add(this, &LocationCardUI::UpdateName);
    UpdateName();
}

void LocationCardUI::MakeCoomingSoon() {
    // A placeholder has no level config, so its button is blocked and it listens with
    // UpdateCoomingSoon; UpdateName would need the missing config.
    _checkLevelAccess->Block();
    _locationImage->SetSprite(_coomingSoonSprite);
    _castomLeanLocalized->TryUpdateTranslation.Add(this, &LocationCardUI::UpdateCoomingSoon);
    UpdateCoomingSoon();
}

void LocationCardUI::UpdateName() {
    const std::string name = _castomLeanLocalized->GetUpdateTranslation(_levelConfig->LocalizationToken);
    _name->SetText(_setNumberToName ? fmt::format("{}. {}", _number, name) : name);
}

void LocationCardUI::UpdateCoomingSoon() {
    _name->SetText(_castomLeanLocalized->GetUpdateTranslation(COOMING_SOON));
}

void LocationCardSpawner::Describe(Fields& fields) {
    fields.Required("locationType", _locationType);
    fields.Required("prefab", _prefab);
    fields.Required("parent", _parent);
    fields.Optional("fakeCardCount", _fakeCardCount);
}

void LocationCardSpawner::Construct(LocationLoader& locationLoader) {
    _locationLoader = locationLoader;
}

void LocationCardSpawner::Awake() {
    Spawn();
    SpawnCoomingSoon();
}

void LocationCardSpawner::Spawn() {
    const LevelList* list = _locationLoader->FindList(_locationType);
    // Without a list for this type there are no real cards, but Awake still adds the placeholders.
    if (!list) return;
    // Only pointers are copied, so the sort leaves the order of the shared list alone.
    std::vector<const LevelConfig*> configs(list->Configs().begin(), list->Configs().end());
    std::sort(configs.begin(), configs.end(), [](const LevelConfig* a, const LevelConfig* b) { return a->ID < b->ID; });

    const LevelConfig* previous = nullptr;
    int number = 0;
    // Levels with IDs 10, 20 and 30 become cards numbered 1, 2 and 3: card 2 waits for level 10,
    // card 3 for level 20, and card 1 gets no previous level.
    for (const LevelConfig* config : configs) {
        LocationCardUI& card = CreateCard();
        card.GetObject().SetName(fmt::format("Card{}", config->ID));
        // The number must be set before SetConfig, which writes the name and may put the number in
        // front of it.
        card.SetNumber(++number);
        card.SetConfig(*config, previous);
        previous = config;
    }
}

void LocationCardSpawner::SpawnCoomingSoon() {
    // A count of zero or less adds no cards.
    for (int i = 0; i < _fakeCardCount; ++i) CreateCard().MakeCoomingSoon();
}

LocationCardUI& LocationCardSpawner::CreateCard() {
    // SetConfig may read saved progress at once, so the card's lock needs its data loader by the
    // time this returns.
    return DIContainerRef::GetContainer().Instantiate(_prefab, {.parent = _parent});
}

}  // namespace tumbleyard::Sandbox
