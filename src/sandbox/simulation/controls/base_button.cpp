/*
 * Turns presses into a sound and a click event. At its start a BaseButton subscribes to the
 * platform Button, whose click then runs OnClickButton, while a BaseWorldButton calls that method
 * straight from the press. OnDown and OnUp bypass this path and make no sound.
 */
#include "sandbox/simulation/controls/base_button.h"

#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Sandbox {

void Clickable::Describe(Fields& fields) {
    fields.Optional("clickSound", _clickSound);
    fields.Optional("soundTypes", _soundTypes);
    fields.Optional("onClick", OnClick);
}

void Clickable::OnClickButton() {
    if (_clickSound)
        for (const SoundType type : _soundTypes) _audioSystem->Play(type);
    OnClick.Raise();
}

void BaseButton::Describe(Fields& fields) {
    Clickable::Describe(fields);
    fields.Optional("button", _button);
}

void BaseButton::Init() {
    GetButton().OnClick.Add(this, &BaseButton::OnClickButton);
}

bool BaseButton::IsInteractable() const {
    return GetButton().IsInteractable();
}

void BaseButton::SetInteractable(bool interactable) {
    GetButton().SetInteractable(interactable);
}

// Looked up on each call when the field is left out, so the object itself must then carry a
// Button.
Button& BaseButton::GetButton() const {
    return _button ? *_button : GetObject().Get<Button>();
}

}  // namespace tumbleyard::Sandbox
