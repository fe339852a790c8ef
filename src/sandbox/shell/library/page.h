#pragma once

#include <functional>
#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class Button;
class Image;
class Sprite;
class TranslatedText;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseData;
class Hand;
class Item;

// How the library presents one category. Fields: type, icon, header.
struct ChooseStruct {
    void Describe(Fields& fields);

    ChooseType Type = ChooseType::Unit;
    const Sprite* Icon = nullptr;
    std::string Header;
};

// The root of a page's content. Fields: item (the object under which the cells go).
class UIContainer : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> Item;
};

// The tab of one category of the library, which owns that category's cells and the selection among them.
//
// Fields: itemPrefab, button, image (the icon), caption, backgroundImage with selectedColor and normalColor.
class Page : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Hand& hand);

    void Initialize(const ChooseStruct& category, UIContainer& content, std::function<void(Page&)> onOpen);
    Item& AddNewItem(const BaseData& data);
    ChooseType Type() const { return _type; }

    void OpenWindow();
    void CloseWindow();
    // Selects the cell's entry in the hand, or lets go of it when it is selected already.
    void ChangeItem(const BaseData& data, Item& item);
    void ClearItem();

private:
    Template<Item> _itemPrefab;
    Ref<Button> _button;
    Ref<Image> _image;
    Ref<TranslatedText> _caption;
    Ref<Image> _backgroundImage;
    Color _selectedColor;
    Color _normalColor;

    ChooseType _type = ChooseType::Unit;
    Ref<UIContainer> _contentPage;
    Ref<Item> _currentItem;
    Ref<Hand> _hand;
};

}  // namespace tumbleyard::Sandbox
