/*
 * Keeps a toggle's look in step with its value. The toggle listens to its own value change and
 * passes the new state to a panel, which swaps its sprite and label, and to two images, of which
 * one is shown.
 */
#include "core/widgets/custom_toggle.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tumbleyard::Core {

void SwitchablePanel::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("imagePresetActivate", _imagePresetActivate);
    fields.Required("imagePresetDeactivate", _imagePresetDeactivate);
    fields.Required("textPresetActivate", _textPresetActivate);
    fields.Required("textPresetDeactivate", _textPresetDeactivate);
}

void SwitchablePanel::ShowLook(bool isActive) {
    _image->SetSprite(isActive ? _imagePresetActivate : _imagePresetDeactivate);
    _textPresetActivate->SetEnabled(isActive);
    _textPresetDeactivate->SetEnabled(!isActive);
}

void CustomToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Optional("switchablePanel", _switchablePanel);
    fields.Optional("onImage", _onImage);
    fields.Optional("offImage", _offImage);
}

void CustomToggle::Awake() {
    // The base wakes first, as Initialize goes on to read its value.
    Toggle::Awake();
    Initialize();
}

void CustomToggle::Initialize() {
    OnValueChanged.Add(this, &CustomToggle::SetState);
    // The handler hears only of later changes, so the starting value is shown by hand.
    SetState(IsOn());
}

void CustomToggle::SetState(bool isActive) {
    // With one part missing, those present are left untouched too. The setters only store a part,
    // so one given later shows at the next SetState.
    if (!_switchablePanel || !_onImage || !_offImage) return;
    if (isActive) {
        _switchablePanel->Activate();
    } else {
        _switchablePanel->Deactivate();
    }
    _onImage->GetObject().SetActive(isActive);
    _offImage->GetObject().SetActive(!isActive);
}

}  // namespace tumbleyard::Core
