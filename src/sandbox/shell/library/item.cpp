/*
 * Fills one library cell from a catalogue entry and passes its clicks to the action given by the
 * page. Initialize must come before the first click, because OnClick uses the entry and action
 * stored there; the entry is held by pointer, so it has to outlive the cell.
 */
#include "sandbox/shell/library/item.h"

#include "core/links/link_lock_panel.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/translated_text.h"
#include "sandbox/shell/unlocks/item_access.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"

namespace tumbleyard::Sandbox {

void Item::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("caption", _caption);
    fields.Required("outlineObject", _outlineObject);
    fields.Required("button", _button);
    fields.Required("itemAccess", _itemAccess);
    fields.Required("linkLockPanel", _linkLockPanel);
}

void Item::Initialize(const BaseData& data, Action onClick) {
    _currentData = &data;
    _currentAction = std::move(onClick);
    GetObject().SetName(data.Name);
    _image->SetSprite(data.Image);
    _caption->Show(data.Name);
    _button->OnClick.Add(this, &Item::OnClick);
    // The type goes in first, so that it is in place when the panel initializes.
    _linkLockPanel->LockType = data.LinkLockType;
    _linkLockPanel->Initialize();
}

void Item::CreateUnlockCondition(const LockedObjectConfig* config) {
    // A null config skips only this setup; the unlock below runs either way.
    if (config) _itemAccess->Initialize(*config);
    _itemAccess->Unlock();
}

void Item::OnClick() {
    if (_itemAccess->Unlocked()) _currentAction(*_currentData, *this);
}

}  // namespace tumbleyard::Sandbox
