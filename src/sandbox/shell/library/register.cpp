#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/library/sandbox_window.h"

namespace tumbleyard::Sandbox {

void RegisterLibraryTypes(TypeRegistry& types) {
    types.Add<SandboxWindow>();
}

}  // namespace tumbleyard::Sandbox
