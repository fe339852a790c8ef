/*
 * Passes point conversions on to the camera given in the mainCamera field and pointer checks to
 * the UI, computing nothing itself.
 */
#include "sandbox/shell/camera/camera_converter.h"

#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace tumbleyard::Sandbox {

void CameraConverter::Describe(Fields& fields) {
    fields.Required("mainCamera", _mainCamera);
}

Vec2 CameraConverter::ScreenToWorldPoint(Vec2 screenPoint) const {
    return _mainCamera->ScreenToWorldPoint(screenPoint);
}

bool CameraConverter::IsPointerOverUIObject() const {
    return Use<Ui>().IsPointerOverUi();
}

}  // namespace tumbleyard::Sandbox
