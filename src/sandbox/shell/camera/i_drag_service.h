#pragma once

#include <span>

#include "platform/base/math.h"

namespace tumbleyard {
struct Hit;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A service whose work of every frame can be switched off.
class IToggleService {
public:
    virtual ~IToggleService() = default;

    virtual void EnableService() {}
    virtual void DisableService() {}
};

// The service through which a finger drags and taps things in the world.
class IDragService : public IToggleService {
public:
    // For a whole location: while it is unavailable, enabling it has no effect.
    virtual void SetAvailable(bool available) = 0;
    virtual bool IsHolding() const = 0;
    // What lies under a screen point; valid until the next cast.
    virtual std::span<const Hit> GetRaycastObjects(Vec2 point) = 0;
};

}  // namespace tumbleyard::Sandbox
