#pragma once

namespace tumbleyard {
class TypeRegistry;
}

namespace tumbleyard::Sandbox {

// Makes the Sandbox's classes known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace tumbleyard::Sandbox
