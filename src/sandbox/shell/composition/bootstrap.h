#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class ScenePhysics;
}  // namespace tumbleyard::Core

namespace tumbleyard::Sandbox {

class LevelConfig;
class LocationLoader;

// Starts the Sandbox scene. Fields: physics, location (one to open at once, in place of the menu).
class Bootstrap : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(LocationLoader& locationLoader);
    void Start() override { Initialize(); }

    void Initialize() override;
    void LoadLocation();

private:
    Ref<const LevelConfig> _location;
    Ref<Core::ScenePhysics> _physics;
    Ref<LocationLoader> _locationLoader;
};

// Asks for 60 frames a second.
class FPSFix : public Component {
public:
    void Start() override;
};

}  // namespace tumbleyard::Sandbox
