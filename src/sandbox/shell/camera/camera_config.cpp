/*
 * Ties the camera settings to their content keys, all optional, so a key left out keeps the
 * default from the class.
 */
#include "sandbox/shell/camera/camera_config.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void CameraConfig::Describe(Fields& fields) {
    fields.Optional("autoZoom", AutoZoom);
    fields.Optional("dampingX", DampingX);
    fields.Optional("velocityToZoom", VelocityToZoom);
    fields.Optional("orthographicSize", OrthographicSize);
    fields.Optional("zoomSpeed", ZoomSpeed);
}

}  // namespace tumbleyard::Sandbox
