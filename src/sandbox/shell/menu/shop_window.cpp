#include "sandbox/shell/menu/shop_window.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void ShopPage::Describe(Fields& fields) {
    fields.Optional("pageType", _pageType);
}

void ShopWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("closeButton", _closeButton);
    fields.Optional("defaultShopPage", _defaultShopPage);
    fields.Optional("shopPages", _shopPages);
}

void ShopWindow::Start() {
    _closeButton->OnClick.Add(this, &ShopWindow::OnCloseClick);
}

}  // namespace tumbleyard::Sandbox
