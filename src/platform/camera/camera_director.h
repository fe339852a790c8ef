#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

class TypeRegistry;
class VirtualCamera;
class World;

// The system that moves the virtual cameras each frame and gives the main camera the view of the leading one.
class CameraDirector : public Tracked {
public:
    explicit CameraDirector(World& world);
    static void RegisterTypes(TypeRegistry& types);

    // The one that drove the main camera last.
    VirtualCamera* Live() const { return _live; }

private:
    friend class VirtualCamera;

    void Add(VirtualCamera& camera) { _cameras.push_back(&camera); }
    void Remove(VirtualCamera& camera) { std::erase(_cameras, &camera); }
    void Update();
    void SwitchTo(VirtualCamera& camera);
    Vec3 ShownView() const;

    World& _world;
    std::vector<VirtualCamera*> _cameras;
    Ref<VirtualCamera> _live;
    // A view is x, y and size. A blend lets the difference at the switch run out, so it keeps up with moving cameras.
    Vec3 _difference{0, 0, 0};
    float _blended = 1;
};

}  // namespace tumbleyard
