/*
 * Passes one registry in turn to Core and four further modules, so start-up needs just a single
 * function to hand over.
 */
#include "app/modules.h"

#include "core/module.h"
#include "modes/hailburst/module.h"
#include "modes/plinkard/module.h"
#include "sandbox/module.h"
#include "toolkit/module.h"

namespace tumbleyard {

void RegisterGameTypes(TypeRegistry& types) {
    Core::RegisterTypes(types);
    Nox::RegisterTypes(types);
    Sandbox::RegisterTypes(types);
    Plinkard::RegisterTypes(types);
    Hailburst::RegisterTypes(types);
}

}  // namespace tumbleyard
