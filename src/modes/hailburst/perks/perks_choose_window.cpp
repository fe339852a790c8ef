/*
 * Offers perks on a set of buttons and reports the one picked. Show fills the buttons, a click
 * travels through the button's OnPerkSelected to Choose, and Choose raises OnSelectedPerks and
 * hides the window. A button's active flag tells whether it takes part in the present offer.
 */
#include "modes/hailburst/perks/perks_choose_window.h"

#include <algorithm>

#include "modes/hailburst/perks/perk_base.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {

void PerksButton::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("text", _text);
}

void PerksButton::Activate() {
    ActivableComponent::Activate();
    _isActive = true;
    // The perk is read at the click, not captured here, so SetPerk must have run by then; Show
    // calls it before Activate.
    _button->OnClick.Add(this, [this] { OnPerkSelected.Raise(*_perk); });
}

void PerksButton::Deactivate() {
    ActivableComponent::Deactivate();
    _isActive = false;
    _button->OnClick.Remove(this);
}

void PerksButton::SetPerk(PerkBase& perk) {
    _perk = perk;
    _text->SetText(perk.Title());
    _button->GetImage()->SetSprite(perk.GetSprite());
}

void PerksButton::ShowText() {
    _text->GetObject().SetActive(true);
}

void PerksButton::HideText() {
    _text->GetObject().SetActive(false);
}

void PerksChooseWindow::Describe(Fields& fields) {
    fields.Required("perksButtons", _perksButtons);
    fields.Required("hintButton", _hintButton);
}

void PerksChooseWindow::Start() {
    for (PerksButton* button : _perksButtons) button->OnPerkSelected.Add(this, &PerksChooseWindow::Choose);
    _hintButton->OnClick.Add(this, &PerksChooseWindow::ShowTexts);
}

void PerksChooseWindow::Show(const std::vector<Ref<PerkBase>>& perks) {
    GetObject().SetActive(true);
    // Three buttons and two perks fill buttons 0 and 1 only; perks beyond the last button are not
    // shown.
    for (size_t i = 0; i < std::min(_perksButtons.size(), perks.size()); ++i) {
        _perksButtons[i]->SetPerk(*perks[i]);
        _perksButtons[i]->Activate();
    }
    ShowTexts();
}

void PerksChooseWindow::Hide() {
    for (PerksButton* button : _perksButtons) {
        // Buttons that Show left unused were not activated, so there is nothing to undo on them.
        if (!button->IsActive()) continue;
        button->HideText();
        button->Deactivate();
    }
    GetObject().SetActive(false);
}

void PerksChooseWindow::ShowTexts() {
    for (PerksButton* button : _perksButtons)
        if (button->IsActive()) button->ShowText();
}

void PerksChooseWindow::Choose(PerkBase& perk) {
    // Hide runs after the listeners, so an offer shown from within this event would be closed
    // again at once.
    OnSelectedPerks.Raise(perk);
    Hide();
}

}  // namespace tumbleyard::Hailburst
