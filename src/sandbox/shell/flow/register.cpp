#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/flow/revive_system.h"

namespace tumbleyard::Sandbox {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<ReviveSystem>();
}

}  // namespace tumbleyard::Sandbox
