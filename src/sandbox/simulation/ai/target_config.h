#pragma once

#include "platform/scene/ref.h"

namespace tumbleyard {
class Fields;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class TargetType { None, Character, Vehicle };

// What an enemy knows of its target. Content writes each field with a small first letter.
struct TargetConfig : Tracked {
    void Describe(Fields& fields);

    Ref<Object> TargetTransform;
    Sandbox::TargetType TargetType = Sandbox::TargetType::None;
    float Width = 0;
    // A higher one takes an enemy over.
    int Priority = 0;
};

}  // namespace tumbleyard::Sandbox
