#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
class Image;
class TranslatedText;
}  // namespace tumbleyard
namespace tumbleyard::Core {
class LinkLockPanel;
}  // namespace tumbleyard::Core

namespace tumbleyard::Sandbox {

class BaseData;
class ItemAccess;
struct LockedObjectConfig;

// One cell of the library. Fields: image, caption, outlineObject (shown while selected), button, itemAccess,
// linkLockPanel.
class Item : public Component {
public:
    using Action = std::function<void(const BaseData&, Item&)>;

    void Describe(Fields& fields) override;

    void Initialize(const BaseData& data, Action onClick);
    void Select() { _outlineObject->SetActive(true); }
    void Deselect() { _outlineObject->SetActive(false); }
    // Prepares the lock overlay and lifts it at once: in the library only link locks keep an entry from the player.
    void CreateUnlockCondition(const LockedObjectConfig* config);

private:
    void OnClick();

    Ref<Image> _image;
    Ref<TranslatedText> _caption;
    Ref<Object> _outlineObject;
    Ref<Button> _button;
    Ref<ItemAccess> _itemAccess;
    Ref<Core::LinkLockPanel> _linkLockPanel;

    const BaseData* _currentData = nullptr;
    Action _currentAction;
};

}  // namespace tumbleyard::Sandbox
