/*
 * Reads the shared duration range, which the asset must provide.
 */
#include "toolkit/animations/duration_data.h"

#include "platform/content/fields.h"

namespace tumbleyard::Nox {

void DurationData::Describe(Fields& fields) {
    fields.Required("value", value);
}

}  // namespace tumbleyard::Nox
