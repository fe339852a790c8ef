#pragma once

#include <string>
#include <variant>

#include "platform/scene/component.h"

namespace tumbleyard::Playtest {

// Where a finger goes: a point, a label, or the centre of an object. A plain string is the end of an object's path.
class Target {
public:
    // From the top left, as in a screenshot.
    struct Pixel {
        Vec2 point;
    };
    struct WorldPoint {
        Vec2 point;
    };
    // The shown label with this text.
    struct Label {
        std::string text;
    };
    using Where = std::variant<Pixel, WorldPoint, Label, std::string, Ref<const Object>>;

    Target(Pixel pixel) : where(pixel) {}
    Target(WorldPoint point) : where(point) {}
    Target(Label label) : where(std::move(label)) {}
    Target(std::string path) : where(std::move(path)) {}
    Target(const char* path) : where(std::string(path)) {}
    Target(const Object& object) : where(Ref<const Object>(object)) {}
    Target(const Component& component) : Target(component.GetObject()) {}

    Where where;
};

}  // namespace tumbleyard::Playtest
