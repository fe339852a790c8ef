/*
 * Moves each listed handle to its limb's tip, leaving out the hand handles while they are blocked.
 */
#include "platform/animation/rig/ik_rig.h"

#include <algorithm>

#include "platform/animation/rig/limb_solver.h"
#include "platform/content/fields.h"

namespace tumbleyard {

void IkRig::Describe(Fields& fields) {
    fields.Optional("handles", _handles);
    fields.Optional("handHandles", _handHandles);
}

void IkRig::Adjust() {
    for (LimbSolver* handle : _handles) {
        // The second list only exempts entries of the first.
        const bool blocked = _handsBlocked && std::ranges::count(_handHandles, handle, &Ref<LimbSolver>::Get) > 0;
        if (handle && !blocked) handle->MoveHandleToTip();
    }
}

}  // namespace tumbleyard
