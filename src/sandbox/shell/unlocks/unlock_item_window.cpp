/*
 * Runs the unlock dialog from offer to payment. Initialize fills in the entry and selects the
 * currency, and Open then animates the window in with the player's profile display moved into it.
 * A purchase pays, unlocks the record, closes the window, clears the cell's overlay and saves.
 * Initialize must come before Open, since the purchase handler works on the config and cell it
 * stored.
 */
#include "sandbox/shell/unlocks/unlock_item_window.h"

#include <fmt/core.h>

#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/unlocks/item_access.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/user_profile_ui.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void UnlockItemWindow::Describe(Fields& fields) {
    // Keeps the base window's hideWhileOpen field and its Open and Close operations available on
    // this window.
    BaseWindow::Describe(fields);
    fields.Required("panel", _panel);
    fields.Required("background", _background);
    fields.Optional("alpha", _alpha);
    fields.Required("objectName", _objectName);
    fields.Required("info", _info);
    fields.Required("objectImage", _objectImage);
    fields.Required("purchaseButton", _purchaseButton);
    fields.Required("cancelButton", _cancelButton);
    fields.Required("okButton", _okButton);
    fields.Required("backgroundButton", _backgroundButton);
}

void UnlockItemWindow::Construct(ObjectAccess& objectAccess, GameParamFactory& gameParamFactory, DataLoader& dataLoader,
                                 UserProfileUI& userProfileUI) {
    _objectAccess = objectAccess;
    _gameParamFactory = gameParamFactory;
    _dataLoader = &dataLoader;
    _userProfileUI = userProfileUI;
}

void UnlockItemWindow::Start() {
    _purchaseButton->OnClick.Add(this, &UnlockItemWindow::OnPurchaseClick);
    // These three buttons do nothing but close, so the dialog can be left without paying by any of
    // them.
    for (BaseButton* button : {_cancelButton, _okButton, _backgroundButton})
        button->OnClick.Add(this, &UnlockItemWindow::Close);
}

// Fills the dialog without showing it. Only pointers to the config and the cell are kept, and they
// are used again when the purchase is clicked.
void UnlockItemWindow::Initialize(const LockedObjectConfig& config, ItemAccess& itemAccess) {
    _lockedObjectConfig = &config;
    _itemAccess = itemAccess;
    const Translations& translations = Use<Translations>();
    _objectName->SetText(translations.Translate(config.Data->Name));
    _objectImage->SetSprite(config.Data->Image);
    if (config.ConditionParam == ParamType::HardValue) {
        _gameParam = _gameParamFactory->GetParam(ParamType::HardValue);
    } else if (config.ConditionParam == ParamType::SoftValue) {
        _info->SetText(fmt::format("{} <sprite name=SoftValue>", config.ConditionValue));
        _gameParam = _gameParamFactory->GetParam(ParamType::SoftValue);
        OfferPurchase(true);
    } else if (config.ConditionParam == ParamType::Level) {
        // No currency is selected for a level condition, and the purchase button is hidden,
        // leaving OK as the answer.
        _info->SetText(translations.Format("LEVEL {0} REQUIRED", config.ConditionValue));
        OfferPurchase(false);
    }
}

void UnlockItemWindow::Open() {
    BaseWindow::Open();
    Object& profile = _userProfileUI->GetObject();
    // The parent must be noted before the profile is moved, or Close could not put it back.
    _userProfileParent = profile.Parent();
    profile.SetParent(&GetObject());
    profile.SetActive(true);

    // The buttons stay dead until the fade in has finished, so a click during the 0.3 seconds
    // cannot buy or close.
    SetButtonsInteractable(false);
    _background->SetAlpha(0);
    TweenFade(*_background, _alpha, EMERGENCY_DURATION).SetEase(Ease::Linear).OnComplete(this, [this] {
        SetButtonsInteractable(true);
    });
    TweenScale(*_panel, 1, EMERGENCY_DURATION).From(0).SetEase(Ease::OutBack);
}

// The profile goes back at once, while the window itself stays active until the fade ends;
// deactivating it earlier would cut the animation off. The buttons are disabled meanwhile, so a
// second click cannot start another close.
void UnlockItemWindow::Close() {
    Object& profile = _userProfileUI->GetObject();
    if (_userProfileParent) profile.SetParent(_userProfileParent);
    profile.SetActive(false);

    SetButtonsInteractable(false);
    TweenScale(*_panel, 0, EMERGENCY_DURATION).SetEase(Ease::InBack);
    TweenFade(*_background, 0, EMERGENCY_DURATION).SetEase(Ease::Linear).OnComplete(this, [this] {
        BaseWindow::Close();
    });
    // Drops the currency, because Initialize does not reset it for a level condition and would
    // otherwise keep the one from the previous offer.
    _gameParam = nullptr;
}

// An offer shows purchase and cancel; a mere notice shows OK in their place.
void UnlockItemWindow::OfferPurchase(bool offer) {
    _okButton->GetObject().SetActive(!offer);
    _cancelButton->GetObject().SetActive(offer);
    _purchaseButton->GetObject().SetActive(offer);
}

void UnlockItemWindow::SetButtonsInteractable(bool interactable) {
    for (BaseButton* button : {_purchaseButton, _cancelButton, _okButton, _backgroundButton})
        button->SetInteractable(interactable);
}

// The order matters. Payment comes first because Close clears the currency. Saving follows both
// the payment and the unlocked record, and the event comes last, so listeners find the purchase
// complete. A price of 100 is passed on as a change of -100.
void UnlockItemWindow::OnPurchaseClick() {
    if (_gameParam) _gameParam->ChangeValue(-_lockedObjectConfig->ConditionValue);
    _objectAccess->UnlockObject(*_lockedObjectConfig->Data);
    Close();
    _itemAccess->Unlock();
    _dataLoader->Save();
    OnUnlock.Raise();
}

}  // namespace tumbleyard::Sandbox
