#pragma once

namespace tumbleyard {
class TypeRegistry;
}

namespace tumbleyard::Hailburst {

// Makes Hailburst's classes known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace tumbleyard::Hailburst
