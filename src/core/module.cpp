#include "core/module.h"

namespace tumbleyard::Core {

void RegisterTypes(TypeRegistry&) {}

}  // namespace tumbleyard::Core
