/*
 * Drives the lock overlay of a cell. Initialize picks the text that fits the condition and shows
 * the overlay; a click passes the config and this cell to the unlock window, which calls Unlock
 * back after a purchase. For a soft currency price the balance is watched, and it decides both the
 * colour of the price and whether a click has an effect.
 */
#include "sandbox/shell/unlocks/item_access.h"

#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/ui/text.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/unlock_item_window.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void ItemAccess::Describe(Fields& fields) {
    fields.Required("lockObjectVisual", _lockObjectVisual);
    fields.Required("conditionText", _conditionText);
    fields.Required("conditionPriceText", _conditionPriceText);
    fields.Required("button", _button);
    fields.Optional("defaultTextColor", _defaultTextColor);
    fields.Optional("unavailableColor", _unavailableColor);
}

void ItemAccess::Construct(GameParamFactory& gameParamFactory, UnlockItemWindow& unlockItemWindow) {
    _gameParamFactory = gameParamFactory;
    _unlockItemWindow = unlockItemWindow;
}

void ItemAccess::Start() {
    _button->OnClick.Add(this, &ItemAccess::OnButtonClick);
}

void ItemAccess::Initialize(const LockedObjectConfig& config) {
    _lockedObjectConfig = &config;
    if (config.ConditionParam == ParamType::SoftValue) {
        _conditionText->GetObject().SetActive(false);
        _conditionPriceText->GetObject().SetActive(true);
        _conditionParam = _gameParamFactory->GetParam(ParamType::SoftValue);
        // The price is recoloured whenever the balance changes. The direct call below draws the
        // first state, which no change event would announce.
        _conditionParam->OnValueChange.Add(this, &ItemAccess::RedrawPrice);
        RedrawPrice();
    } else if (config.ConditionParam == ParamType::Level) {
        _conditionText->SetText(Use<Translations>().Format("LEVEL {0}", config.ConditionValue));
        _conditionText->GetObject().SetActive(true);
        _conditionPriceText->GetObject().SetActive(false);
    }
    _lockObjectVisual->SetActive(true);
    // The flag starts out true, so a cell that never gets a config counts as unlocked.
    _unlocked = false;
}

void ItemAccess::Unlock() {
    _lockObjectVisual->SetActive(false);
    _unlocked = true;
}

// A balance equal to the price is enough: at a price of 100, 99 is short and 100 is not. Under a
// level condition there is no watched parameter, so the answer is false.
bool ItemAccess::IsBalanceShort() const {
    return _conditionParam && _conditionParam->ValueInt() < _lockedObjectConfig->ConditionValue;
}

void ItemAccess::RedrawPrice() {
    _conditionPriceText->SetText(std::to_string(_lockedObjectConfig->ConditionValue));
    _conditionPriceText->SetColor(IsBalanceShort() ? _unavailableColor : _defaultTextColor);
}

void ItemAccess::OnButtonClick() {
    // A click on an unaffordable entry is ignored. A level condition passes this test, so its
    // window opens and tells the required level.
    if (IsBalanceShort()) return;
    _unlockItemWindow->Initialize(*_lockedObjectConfig, *this);
    _unlockItemWindow->Open();
}

}  // namespace tumbleyard::Sandbox
