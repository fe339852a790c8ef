#include "sandbox/shell/camera/paralax.h"

#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

namespace tumbleyard::Sandbox {

void Paralax::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
}

void Paralax::Start() {
    _offset = GetObject().Position().x;
    // After the cameras have moved; any earlier and the layer would tremble a frame behind.
    GetWorld().On(Phase::Cameras).Add(this, &Paralax::Drift);
}

void Paralax::Drift() {
    const Camera* camera = Use<Drawing>().MainCamera();
    if (!camera || !IsActiveAndEnabled()) return;
    GetObject().SetPosition({_offset + camera->GetObject().Position().x * _speed, GetObject().Position().y});
}

}  // namespace tumbleyard::Sandbox
