#pragma once

#include "platform/scene/event.h"

namespace tumbleyard::Sandbox {

// Loads the Sandbox scene anew. It lives in the project's container, and so outlasts the scene.
class Reloader : public Tracked {
public:
    // Raised before the same location is loaded again.
    Event<> BeforeReload;
};

}  // namespace tumbleyard::Sandbox
