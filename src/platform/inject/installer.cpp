/*
 * Ties the required field `installers` to the list that Container::Build runs in order.
 */
#include "platform/inject/installer.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void Context::Describe(Fields& fields) {
    fields.Required("installers", _installers);
}

}  // namespace tumbleyard
