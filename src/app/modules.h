#pragma once

namespace tumbleyard {

class TypeRegistry;

// Makes the classes of the whole game known to content.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace tumbleyard
