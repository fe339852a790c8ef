/*
 * Points the virtual camera at the hero and limits it to a level's outline.
 */
#include "modes/hailburst/levels/camera_mover.h"

#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/levels/level_markers.h"
#include "platform/camera/camera_confiner.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void CameraMover::Describe(Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("confiner", _confiner);
}

// Level calls this each time it is initialized, so the new outline takes the place of the previous
// level's.
void CameraMover::Init(const Confiner& confiner, Hero& hero) {
    _virtualCamera->SetFollow(&hero.GetObject());
    _virtualCamera->SetLookAt(&hero.GetObject());
    _confiner->SetShape(&confiner.PolygonCollider2D());
}

}  // namespace tumbleyard::Hailburst
