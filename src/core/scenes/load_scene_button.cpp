/*
 * Connects the click of the button on its own object to a SceneLoader call with the scene set in
 * its fields.
 */
#include "core/scenes/load_scene_button.h"

#include "core/scenes/scene_loader.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Core {

void LoadSceneButton::Describe(Fields& fields) {
    fields.Required("asset", _asset);
}

void LoadSceneButton::Awake() {
    GetObject().Get<Button>().OnClick.Add(this, &LoadSceneButton::OnPressed);
}

void LoadSceneButton::OnPressed() {
    _loader->Load(_asset);
}

}  // namespace tumbleyard::Core
