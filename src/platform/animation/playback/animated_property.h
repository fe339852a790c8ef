#pragma once

#include <string_view>

namespace tumbleyard {

class Object;
class Sprite;
class Tracked;
struct ClipTrack;

struct PropertyValue {
    float number = 0;
    const Sprite* sprite = nullptr;
};

// One number, switch or sprite that clips can drive. To offer another, add a row to the table in the source file.
struct AnimatedProperty {
    enum class Kind {
        Number,
        Offset,  // A relative clip adds to it.
        Factor,  // A relative clip multiplies it.
        Switch,  // This kind and the next cannot be blended: the clip with the most weight decides.
        Sprite,
    };

    bool Blends() const { return kind != Kind::Switch && kind != Kind::Sprite; }

    std::string_view name;
    Kind kind;
    // The object or the component of it that has the property; null when there is none.
    Tracked* (*holderOn)(Object&);
    PropertyValue (*get)(Tracked& holder);
    void (*set)(Tracked& holder, PropertyValue value);
};

// What a track drives under one particular root.
struct TrackTarget {
    Tracked* holder = nullptr;
    const AnimatedProperty* property = nullptr;
};

// Null for an unknown name.
const AnimatedProperty* PropertyNamed(std::string_view name);
// Empty when the track's object is optional and missing; throws a ContentError when it cannot be driven otherwise.
TrackTarget TargetOf(const ClipTrack& track, Object& root);

}  // namespace tumbleyard
