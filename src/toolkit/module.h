#pragma once

namespace tumbleyard {
class TypeRegistry;
}

namespace tumbleyard::Nox {

// Makes the toolkit's classes known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace tumbleyard::Nox
