#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class CameraConfiner;
class VirtualCamera;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class Confiner;
class Hero;

// Has the camera follow the hero within a level's bounds.
class CameraMover : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Confiner& confiner, Hero& hero);

private:
    Ref<VirtualCamera> _virtualCamera;
    Ref<CameraConfiner> _confiner;
};

}  // namespace tumbleyard::Hailburst
