#pragma once

namespace tumbleyard {
class TypeRegistry;
}

namespace tumbleyard::Core {

// Makes the core's classes known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace tumbleyard::Core
