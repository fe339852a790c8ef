#pragma once

#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard {
class Image;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class DataLoader;
class GameParam;
class GameParamFactory;
class ItemAccess;
class ObjectAccess;
class UserProfileUI;
struct LockedObjectConfig;

// The dialog that sells a locked entry, or tells the level it needs. It borrows the profile display while it is open.
//
// Fields: panel, background and its alpha, objectName, info, objectImage, and purchaseButton, cancelButton, okButton,
// backgroundButton.
class UnlockItemWindow : public BaseWindow {
public:
    // Seconds that opening and closing take.
    static constexpr float EMERGENCY_DURATION = 0.3f;

    void Describe(Fields& fields) override;
    void Construct(ObjectAccess& objectAccess, GameParamFactory& gameParamFactory, DataLoader& dataLoader,
                   UserProfileUI& userProfileUI);
    void Start() override;

    void Initialize(const LockedObjectConfig& config, ItemAccess& itemAccess);
    void Open() override;
    void Close() override;

    // Raised after a purchase.
    Event<> OnUnlock;

private:
    void OfferPurchase(bool offer);
    void SetButtonsInteractable(bool interactable);
    void OnPurchaseClick();

    Ref<Object> _panel;
    Ref<Image> _background;
    float _alpha = 0.6f;
    Ref<Text> _objectName;
    Ref<Text> _info;
    Ref<Image> _objectImage;
    Ref<BaseButton> _purchaseButton;
    Ref<BaseButton> _cancelButton;
    Ref<BaseButton> _okButton;
    Ref<BaseButton> _backgroundButton;

    const LockedObjectConfig* _lockedObjectConfig = nullptr;
    Ref<ItemAccess> _itemAccess;
    // What a purchase is paid from.
    GameParam* _gameParam = nullptr;
    Ref<Object> _userProfileParent;

    Ref<ObjectAccess> _objectAccess;
    Ref<GameParamFactory> _gameParamFactory;
    DataLoader* _dataLoader = nullptr;
    Ref<UserProfileUI> _userProfileUI;
};

}  // namespace tumbleyard::Sandbox
