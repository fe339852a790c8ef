/*
 * Adds the camera types to the registry in a single call; a new type of this folder has to join
 * the list below to be registered with them.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/camera/camera_config.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/camera/drag_and_drop.h"
#include "sandbox/shell/camera/paralax.h"
#include "sandbox/shell/camera/scripted_background.h"

namespace tumbleyard::Sandbox {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraConfig, CameraController, CameraConverter, DragAndDrop, Paralax, ScriptedBackground>();
}

}  // namespace tumbleyard::Sandbox
