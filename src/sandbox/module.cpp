#include "sandbox/module.h"

namespace tumbleyard::Sandbox {

void RegisterTypes(TypeRegistry&) {}

}  // namespace tumbleyard::Sandbox
