/*
 * Works out where a virtual camera stands. Once OnEnable has registered it, the director calls
 * Track, which steps the object's position towards the target, lets an enabled confiner correct it
 * and writes it back, so the next step starts from the confined place.
 */
#include "platform/camera/virtual_camera.h"

#include <stdexcept>
#include <utility>

#include "platform/camera/camera_confiner.h"
#include "platform/camera/camera_director.h"
#include "platform/content/fields.h"

namespace tumbleyard {

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("priority", _priority);
    fields.Optional("size", _size);
    fields.Optional("follow", _follow);
    fields.Optional("lookAt", _lookAt);
    fields.Optional("blend", _blend);
    fields.Optional("framing", _framing);
    fields.Check("size", _size > 0, "must be above 0");
}

void VirtualCamera::OnEnable() {
    // A camera switched on again goes straight to its target instead of gliding there from its old
    // place.
    Snap();
    Use<CameraDirector>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Use<CameraDirector>().Remove(*this);
}

void VirtualCamera::SetSize(float size) {
    // Written as a negation so that NaN is refused as well.
    if (!(size > 0)) throw std::invalid_argument("A camera's size must be above 0");
    _size = size;
}

void VirtualCamera::SetFollow(Object* target) {
    // Setting the same target again, even every frame, leaves the damping undisturbed.
    if (target != _follow) _framing.ForgetTarget();
    _follow = target;
}

void VirtualCamera::SetLookAt(Object* target) {
    if (target != _lookAt) _framing.ForgetTarget();
    _lookAt = target;
}

void VirtualCamera::Track(float aspect) {
    const Vec2 viewSize{2 * _size * aspect, 2 * _size};
    // Used up even without a target, so one that is set later is approached with damping unless
    // Snap is called again.
    const bool snap = std::exchange(_snap, false);
    Vec2 position = GetObject().Position();

    if (_follow || _lookAt) {
        // A single target stands in for both, so the midpoint is its own position; targets at 2
        // and 6 give 4.
        const Vec2 target =
            ((_follow ? _follow : _lookAt)->Position() + (_lookAt ? _lookAt : _follow)->Position()) / 2.f;
        if (snap && IsFinite(_framing.Ideal(target, viewSize))) {
            position = _framing.Ideal(target, viewSize);
            // With the last ideal forgotten, Step finds no gap and leaves the camera exactly here.
            _framing.ForgetTarget();
        }
        position = _framing.Step(position, target, viewSize, Time().Delta());
    }
    CameraConfiner* confiner = GetObject().Find<CameraConfiner>();
    if (confiner && confiner->IsEnabled()) position = confiner->Confine(position, viewSize);
    GetObject().SetPosition(position);
}

}  // namespace tumbleyard
