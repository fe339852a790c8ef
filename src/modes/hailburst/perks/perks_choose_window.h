#pragma once

#include <vector>

#include "modes/hailburst/composition/activable_component.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class PerkBase;

// One perk on offer: its picture on the `button`'s first image, and its title in `text`.
class PerksButton : public ActivableComponent {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override;

    void SetPerk(PerkBase& perk);
    void ShowText();
    void HideText();
    bool IsActive() const { return _isActive; }

    Event<PerkBase&> OnPerkSelected;

private:
    Ref<Button> _button;
    Ref<Text> _text;
    Ref<PerkBase> _perk;
    bool _isActive = false;
};

// Shows an offer and reports the choice.
class PerksChooseWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void Show(const std::vector<Ref<PerkBase>>& perks);
    void Hide();

    Event<PerkBase&> OnSelectedPerks;

private:
    void ShowTexts();
    void Choose(PerkBase& perk);

    std::vector<Ref<PerksButton>> _perksButtons;
    Ref<Button> _hintButton;
};

}  // namespace tumbleyard::Hailburst
