/*
 * Finds the object that stands for the other side of a contact.
 */
#include "platform/physics/contact.h"

#include "platform/physics/rigidbody.h"

namespace tumbleyard {

Object& Contact::OtherObject() const {
    const Rigidbody* body = other.Body();
    return body ? body->GetObject() : other.GetObject();
}

}  // namespace tumbleyard
