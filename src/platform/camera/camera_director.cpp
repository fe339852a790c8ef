/*
 * Chooses a leading virtual camera and copies its view to the main camera. Update tracks the
 * registered cameras, starts a blend when the leader has changed, advances it and only then reads
 * the view to show. The blend is stored as the difference between the views at the switch, which
 * ShownView fades out.
 */
#include "platform/camera/camera_director.h"

#include <algorithm>

#include "platform/camera/camera_confiner.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

namespace tumbleyard {
namespace {

// Zooming in during a blend must not take the view through zero.
constexpr float kSmallestSize = 0.01f;

Vec3 ViewOf(const VirtualCamera& camera) {
    return {camera.GetObject().Position(), camera.Size()};
}

}  // namespace

CameraDirector::CameraDirector(World& world) : _world(world) {
    world.On(Phase::Cameras).Add(this, &CameraDirector::Update);
}

void CameraDirector::RegisterTypes(TypeRegistry& types) {
    types.Add<VirtualCamera, CameraConfiner>();
}

void CameraDirector::Update() {
    Camera* main = _world.Get<Drawing>().MainCamera();
    if (!main || _cameras.empty()) return;

    VirtualCamera* leader = _cameras.front();
    for (VirtualCamera* camera : _cameras) {
        camera->Track(main->Aspect());
        // An equal priority takes the lead too, so the camera added last wins.
        if (camera->Priority() >= leader->Priority()) leader = camera;
    }
    if (leader != _live) SwitchTo(*leader);
    const float seconds = leader->BlendSeconds();
    // With a blend of 0.5 seconds, a frame of 0.1 adds 0.2. A length of 0 finishes at once and is
    // not divided by.
    _blended = seconds > 0 ? Clamp01(_blended + _world.Time().RealDelta() / seconds) : 1;

    const Vec3 view = ShownView();
    main->GetObject().SetPosition({view.x, view.y});
    main->SetSize(std::max(view.z, kSmallestSize));
}

void CameraDirector::SwitchTo(VirtualCamera& camera) {
    // ShownView has to be read before _live and _blended change, so that a switch during a blend
    // goes on from the view reached so far.
    _difference = _live ? ShownView() - ViewOf(camera) : Vec3{0, 0, 0};
    _blended = 0;
    _live = &camera;
}

Vec3 CameraDirector::ShownView() const {
    return ViewOf(*_live) + _difference * (1 - glm::smoothstep(0.f, 1.f, _blended));
}

}  // namespace tumbleyard
