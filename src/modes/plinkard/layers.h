#pragma once

#include <string_view>

namespace tumbleyard {
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// Moves the object alone, without its children. Throws for a name that the project does not have.
void MoveToLayer(Object& object, std::string_view layerName);

}  // namespace tumbleyard::Plinkard
