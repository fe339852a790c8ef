#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/puppet/body_sensors.h"
#include "sandbox/simulation/puppet/limb_retainer.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/puppet/stairs.h"
#include "sandbox/simulation/puppet/standing_system.h"

namespace tumbleyard::Sandbox {

void RegisterPuppetTypes(TypeRegistry& types) {
    types.Add<PuppetMaster2D, StandingSystem, PuppetRotator, LimbRetainer, Stair, StairsHasher>();
    types.Add<LegGroundChecker, HeadAttach, PuppetLiveSystem>();
}

}  // namespace tumbleyard::Sandbox
