/*
 * Adds the progress types to the registry that the caller passes in, all in one call, and keeps no
 * state of its own.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_balance.h"
#include "sandbox/shell/progress/game_param_factory.h"

namespace tumbleyard::Sandbox {

void RegisterProgressTypes(TypeRegistry& types) {
    types.Add<DataInterlayer, GameBalance, GameParamFactory, GeneralDataHandler>();
}

}  // namespace tumbleyard::Sandbox
