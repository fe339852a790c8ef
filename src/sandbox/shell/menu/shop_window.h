#pragma once

#include <vector>

#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard::Sandbox {

class BaseButton;

enum class ShopPageType { None, Objects };

// One page of a shop. Fields: pageType.
class ShopPage : public Component {
public:
    void Describe(Fields& fields) override;

private:
    ShopPageType _pageType = ShopPageType::None;
};

// The frame of a shop. Fields: closeButton, defaultShopPage, shopPages.
class ShopWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void OnCloseClick() { Close(); }

private:
    Ref<BaseButton> _closeButton;
    ShopPageType _defaultShopPage = ShopPageType::None;
    std::vector<Ref<ShopPage>> _shopPages;
};

}  // namespace tumbleyard::Sandbox
