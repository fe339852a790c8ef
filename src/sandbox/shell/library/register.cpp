/*
 * Adds the library's component types to the registry; BaseInstrument stays out, as its pure
 * virtual methods keep it from being instantiated.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/library/instruments.h"
#include "sandbox/shell/library/item.h"
#include "sandbox/shell/library/sandbox_window.h"

namespace tumbleyard::Sandbox {

void RegisterLibraryTypes(TypeRegistry& types) {
    types.Add<DeleteInstrument, InstrumentContainer, Item, Page, SandboxWindow, UIContainer>();
}

}  // namespace tumbleyard::Sandbox
