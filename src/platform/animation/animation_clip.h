#pragma once

#include <string>
#include <vector>

#include "platform/base/curve.h"
#include "platform/base/math.h"
#include "platform/content/data_asset.h"
#include "platform/content/node.h"

namespace tumbleyard {

class AudioClip;
class Object;
class Sprite;
struct AnimatedProperty;

// Leads from the object that plays a clip to an object that the clip acts on.
struct ClipPath {
    static ClipPath Written(const std::string& text, const Node& where);
    // Null for a missing optional object; a missing required one is a ContentError.
    Object* Resolve(Object& root) const;

    std::string text = ".";
    bool optional = false;
    // Where content wrote it.
    Node source;
};

// The keys of one property of one object.
struct ClipTrack {
    ClipPath path;
    // Several kinds of component may offer a property of this name; this is the first of them.
    const AnimatedProperty* property = nullptr;
    Curve curve;
    // In a loop, how many seconds the curve runs ahead of the clip.
    float lead = 0;
    // For the `sprite` property the curve gives a position in this list.
    std::vector<const Sprite*> sprites;
};

// Something that happens when a clip passes a moment.
struct ClipEvent {
    void Describe(Fields& fields);

    float at = 0;
    ClipPath target;
    std::string call;
    const AudioClip* sound = nullptr;
    float volume = 1;
};

// Keyframes that drive properties of objects; played by ClipPlayer, Animator, AnimationMixer and Skeleton alike.
// A field takes the id of a file that starts with `asset: AnimationClip`, or this in place:
//
//     length: 0.6       # seconds; by default up to the last key, or 1
//     loop: true        # every track then flows from its last key back into its first
//     relative: true    # positions and rotations are added to the authored pose, and scales multiply it
//     shape: smooth     # or linear, step
//     travel: [1.2, 0]  # the way covered by one play, for a RootMotion
//     tracks:
//       LegL: {rotation: [[0, 25], [0.3, -25]]}           # keys are [time, value]
//       LegR: {rotation: [25, -25], phase: 0.5}           # bare values are spread evenly; phase shifts a loop
//       ArmL/Hand: {rotation: 40, position: [0.1, 0]}     # held still
//       Body: {position: [[0, 0, 0], [0.3, 0, 0.1]], scale: [1, 1.05]}    # a bare list scales both axes alike
//       Wheel: {rotation: [[0, 0], [0.6, 360], linear]}   # a shape for one track
//       Eyes: {sprite: [[0, pets/eyes-open], [0.5, pets/eyes-shut]], color: ["#ffffff", "#ff8080"]}
//       Tail?: {active: [[0, false], [0.2, true]]}        # "?": the object may be missing
//       .: {alpha: [0, 1]}                                # the playing object itself
//     events:
//       - {at: 0.1, sound: core/sounds/step, volume: 0.5}
//       - {at: 0.3, call: Play, target: Dust}             # an operation; the target defaults to the playing object
//
// An object is named by its path from the playing object, or by the end of that path (the first match counts).
// Properties: position (x, y), rotation, scale (scaleX, scaleY), active; on sprites, text and UI: color (without its
// alpha), alpha, sprite, fill; on IK constraints: weight. On UI, position is the anchored position, and alpha goes to
// a CanvasGroup where there is one.
// The authored pose is what a property held when its player first met a clip with it, so on an object that code
// places, such as a pooled one, move a child rather than `.`.
class AnimationClip : public DataAsset {
public:
    void Describe(Fields& fields) override;

    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    bool IsRelative() const { return _relative; }
    Vec2 Travel() const { return _travel; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    // Throws a ContentError when the clip names an object or a property that `root` does not have.
    void CheckFits(Object& root) const;

private:
    float _length = 1;
    bool _loop = false;
    bool _relative = false;
    Vec2 _travel{0, 0};
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

}  // namespace tumbleyard
