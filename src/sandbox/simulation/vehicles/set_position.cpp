#include "sandbox/simulation/vehicles/set_position.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Sandbox {

void SetPosition::Describe(Fields& fields) {
    fields.Optional("targetObject", _targetObject);
}

void SetPosition::FixedUpdate() {
    if (_targetObject) _targetObject->MovePosition(GetObject().Position());
}

}  // namespace tumbleyard::Sandbox
