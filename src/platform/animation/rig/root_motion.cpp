/*
 * Adds the driver's travel to the object's position after the updates.
 */
#include "platform/animation/rig/root_motion.h"

#include "platform/animation/playback/clip_driver.h"
#include "platform/content/fields.h"

namespace tumbleyard {

void RootMotion::Describe(Fields& fields) {
    fields.Required("driver", _driver);
}

void RootMotion::LateUpdate() {
    if (!_driver || _driver->Travel() == Vec2{0, 0}) return;
    // The driver's matrix turns the travel, so a mirrored figure travels the other way.
    GetObject().SetPosition(GetObject().Position() + _driver->GetObject().WorldMatrix().Vector(_driver->Travel()));
}

}  // namespace tumbleyard
