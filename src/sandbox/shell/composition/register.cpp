/*
 * Adds the ten types of this folder to the registry, the installers in one call and the components
 * in the other. A new type here needs its header and an entry.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/composition/ad_window.h"
#include "sandbox/shell/composition/bootstrap.h"
#include "sandbox/shell/composition/installers.h"
#include "sandbox/shell/composition/levels_analytics_service.h"

namespace tumbleyard::Sandbox {

void RegisterCompositionTypes(TypeRegistry& types) {
    types.Add<DIContainerInstaller, ServiceInstaller, SignalInstaller, UIInstaller, DontDestroyInstaller>();
    types.Add<AdWindow, BlockAd, Bootstrap, FPSFix, LevelsAnalyticsService>();
}

}  // namespace tumbleyard::Sandbox
