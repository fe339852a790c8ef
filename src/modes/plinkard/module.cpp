#include "modes/plinkard/module.h"

namespace tumbleyard::Plinkard {

void RegisterTypes(TypeRegistry&) {}

}  // namespace tumbleyard::Plinkard
