/*
 * Start notes where the camera and the layer are, and Follow then adds a share of the camera's
 * latest movement to the layer in each Cameras phase. The height is kept within a range around the
 * starting height.
 */
#include "modes/hailburst/scenery/parallax_effector.h"

#include <utility>

#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

namespace tumbleyard::Hailburst {

void ParallaxEffector::Describe(Fields& fields) {
    fields.Required("horizontalStrength", _horizontalStrength);
    fields.Required("verticalStrenght", _verticalStrenght);
    fields.Required("verticalClampMinMax", _verticalClampMinMax);
}

void ParallaxEffector::Start() {
    _target = Use<Drawing>().MainCamera()->GetObject();
    _targetPreviousPosition = _target->Position();
    _initialObjectPosition = GetObject().Position();
    // The camera moves after LateUpdate, and a layer that trailed it by a frame would judder.
    GetWorld().On(Phase::Cameras).Add(this, &ParallaxEffector::Follow);
}

void ParallaxEffector::Follow() {
    // The camera's previous position is not updated here, so a layer that is enabled again makes
    // up the whole missed way in one step.
    if (!IsActiveAndEnabled()) return;
    // The exchange stores the new position while it returns the old one. A camera that goes from
    // 10 to 12 with a strength of 0.5 moves the layer by 1.
    const Vec2 way = _target->Position() - std::exchange(_targetPreviousPosition, _target->Position());
    const Vec2 moved = GetObject().Position() + way * Vec2(_horizontalStrength, _verticalStrenght);
    const float range = _verticalClampMinMax.y;
    GetObject().SetPosition(
        {moved.x, Clamp(moved.y, _initialObjectPosition.y - range, _initialObjectPosition.y + range)});
}

}  // namespace tumbleyard::Hailburst
