#include "sandbox/shell/composition/bootstrap.h"

#include "core/physics/scene_physics.h"
#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void Bootstrap::Describe(Fields& fields) {
    fields.Required("physics", _physics);
}

void Bootstrap::Initialize() {
    _physics->Initialize();
}

}  // namespace tumbleyard::Sandbox
