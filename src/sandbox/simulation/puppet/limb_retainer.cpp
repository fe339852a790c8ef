/*
 * Takes the legs out of the simulation and hangs them under the lower body, or undoes both.
 */
#include "sandbox/simulation/puppet/limb_retainer.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Sandbox {

void LimbRetainer::Describe(Fields& fields) {
    fields.Required("defaultTransform", _defaultTransform);
    fields.Required("bodyDown", _bodyDown);
    fields.Required("legs", _legs);
}

void LimbRetainer::Execute() {
    for (Rigidbody* leg : _legs) {
        leg->SetSimulated(false);
        leg->GetObject().SetParent(_bodyDown);
    }
}

void LimbRetainer::Cancel() {
    for (Rigidbody* leg : _legs) {
        // Reverses the order of Execute, so that a leg has its usual parent back before it is
        // simulated again.
        leg->GetObject().SetParent(_defaultTransform);
        leg->SetSimulated(true);
    }
}

}  // namespace tumbleyard::Sandbox
