#include "modes/hailburst/module.h"

namespace tumbleyard::Hailburst {

void RegisterTypes(TypeRegistry&) {}

}  // namespace tumbleyard::Hailburst
