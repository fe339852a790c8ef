/*
 * Starts the scene by setting up physics and then handing the configured location to the loader,
 * and separately sets the target frame rate.
 */
#include "sandbox/shell/composition/bootstrap.h"

#include "core/physics/scene_physics.h"
#include "platform/content/fields.h"
#include "platform/services/application.h"
#include "sandbox/shell/flow/location_loader.h"

namespace tumbleyard::Sandbox {

void Bootstrap::Describe(Fields& fields) {
    fields.Optional("location", _location);
    fields.Required("physics", _physics);
}

void Bootstrap::Construct(LocationLoader& locationLoader) {
    _locationLoader = locationLoader;
}

void Bootstrap::Initialize() {
    // Physics comes first, so that it is already set up when the location's contents arrive.
    _physics->Initialize();
    LoadLocation();
}

void Bootstrap::LoadLocation() {
    // The field is optional, so an unset location is passed on as it is, and the loader decides
    // what that means.
    _locationLoader->LoadLocation(_location);
}

void FPSFix::Start() {
    Use<Application>().SetTargetFrameRate(60);
}

}  // namespace tumbleyard::Sandbox
