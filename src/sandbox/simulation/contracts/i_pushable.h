#pragma once

#include "platform/base/math.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Something that a blast throws about.
class IPushable {
public:
    virtual ~IPushable() = default;

    virtual void Push(Rigidbody& rigidbody2D, Vec2 direction, float force) = 0;
};

}  // namespace tumbleyard::Sandbox
