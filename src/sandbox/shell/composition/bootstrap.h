#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class ScenePhysics;
}

namespace tumbleyard::Sandbox {

// Starts the scene. Fields: physics (the scene's collision matrix).
class Bootstrap : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Start() override { Initialize(); }
    void Initialize() override;

private:
    Ref<Core::ScenePhysics> _physics;
};

}  // namespace tumbleyard::Sandbox
