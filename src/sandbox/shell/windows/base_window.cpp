/*
 * Opens and closes a window by switching its object on and off, and puts other objects away in
 * between. The hiding hangs on OnEnable and OnDisable, so it also works when the object is
 * switched without Open or Close.
 */
#include "sandbox/shell/windows/base_window.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void BaseWindow::Describe(Fields& fields) {
    fields.Optional("hideWhileOpen", _hideWhileOpen);
    fields.Operation("Open", &BaseWindow::Open);
    fields.Operation("Close", &BaseWindow::Close);
}

void BaseWindow::Open() {
    if (!_isBlocked) GetObject().SetActive(true);
}

// Hiding a control also lets go of whatever finger or key holds it.
void BaseWindow::OnEnable() {
    for (const Ref<Object>& object : _hideWhileOpen) {
        // Objects that are already inactive are not recorded, so closing the window does not bring
        // them up.
        if (!object || !object->IsActiveSelf()) continue;
        object->SetActive(false);
        _hidden.push_back(object);
    }
}

void BaseWindow::OnDisable() {
    for (const Ref<Object>& object : _hidden)
        if (object) object->SetActive(true);
    _hidden.clear();
}

}  // namespace tumbleyard::Sandbox
