#include "toolkit/module.h"

namespace tumbleyard::Nox {

void RegisterTypes(TypeRegistry&) {}

}  // namespace tumbleyard::Nox
