/*
 * Two buttons that leave the running location through Reloader, one to start it again and one for
 * the menu. Each is switched off before it asks for the load, so that a second press does not ask
 * for another.
 */
#include "sandbox/shell/flow/reload_buttons.h"

#include "platform/content/fields.h"
#include "sandbox/shell/flow/reloader.h"

namespace tumbleyard::Sandbox {

void RestartButton::Construct(AudioSystem& audioSystem, Reloader& reloader) {
    ScaledButton::Construct(audioSystem);
    _reloader = &reloader;
}

void RestartButton::OnClickButton() {
    ScaledButton::OnClickButton();
    SetInteractable(false);
    _reloader->ReloadLocation();
}

void SceneLoader::Describe(Fields& fields) {
    fields.Required("baseButton", _baseButton);
}

void SceneLoader::Start() {
    _baseButton->OnClick.Add(this, &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene() {
    _baseButton->SetInteractable(false);
    _reloader->LoadMenu();
}

}  // namespace tumbleyard::Sandbox
