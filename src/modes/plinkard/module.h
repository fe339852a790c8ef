#pragma once

namespace tumbleyard {
class TypeRegistry;
}

namespace tumbleyard::Plinkard {

// Makes Plinkard's classes known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace tumbleyard::Plinkard
