/*
 * Loads a tool's names from content and, when the tool bar starts, collects the tools found from
 * its own object into the list it hands out.
 */
#include "sandbox/shell/library/instruments.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void BaseInstrumentConfig::Describe(Fields& fields) {
    fields.Required("name", Name);
    fields.Optional("alternativeName", AlternativeName);
}

void BaseInstrument::Describe(Fields& fields) {
    fields.Required("config", _config);
}

void InstrumentContainer::Start() {
    for (BaseInstrument* instrument : GetObject().FindAll<BaseInstrument>()) _instruments.emplace_back(instrument);
}

}  // namespace tumbleyard::Sandbox
