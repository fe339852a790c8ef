#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class GameParam;
class GameParamFactory;
class UnlockItemWindow;
struct LockedObjectConfig;

// The overlay of a locked library cell: it shows the condition, and opens the unlock dialog.
//
// Fields: lockObjectVisual, conditionText (for a level), conditionPriceText, button, defaultTextColor,
// unavailableColor.
class ItemAccess : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(GameParamFactory& gameParamFactory, UnlockItemWindow& unlockItemWindow);
    void Start() override;

    // Locks the cell. The config must outlive it.
    void Initialize(const LockedObjectConfig& config);
    void Unlock();
    bool Unlocked() const { return _unlocked; }

private:
    bool IsBalanceShort() const;
    void RedrawPrice();
    void OnButtonClick();

    Ref<Object> _lockObjectVisual;
    Ref<Text> _conditionText;
    Ref<Text> _conditionPriceText;
    Ref<BaseButton> _button;
    Color _defaultTextColor;
    Color _unavailableColor;

    const LockedObjectConfig* _lockedObjectConfig = nullptr;
    bool _unlocked = true;
    GameParam* _conditionParam = nullptr;
    Ref<GameParamFactory> _gameParamFactory;
    Ref<UnlockItemWindow> _unlockItemWindow;
};

}  // namespace tumbleyard::Sandbox
