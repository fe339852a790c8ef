/*
 * Loads animation clips and checks them against an object tree. Describe reads the written fields,
 * then derives the length, sorts the events and builds the tracks, in that order. Paths stay as
 * text until Resolve looks them up from a given root.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <optional>

#include "platform/animation/playback/animated_property.h"
#include "platform/animation/playback/written_tracks.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/fields.h"

namespace tumbleyard {

template <>
struct FieldCodec<ClipPath> {
    static void Read(ClipPath& path, const Node& node, LoadContext&) { path = ClipPath::Written(node.AsText(), node); }
};

template <>
struct FieldCodec<WrittenTracks> {
    static void Read(WrittenTracks& tracks, const Node& node, LoadContext& context) { tracks.Read(node, context); }
};

namespace {

// Tries the whole path from this object first, then searches each child's subtree in order. So
// "Hand" finds Body/Arm/Hand, and a direct match wins over a deeper one.
Object* FindBelow(Object& object, std::string_view path) {
    if (Object* found = object.FindChild(path)) return found;
    for (Object* child : object.Children())
        if (Object* found = FindBelow(*child, path)) return found;
    return nullptr;
}

}  // namespace

ClipPath ClipPath::Written(const std::string& text, const Node& where) {
    ClipPath path;
    path.optional = text.ends_with('?');
    // The flag counts as 1 here, so "Tail?" loses its last character and "Tail" keeps all four.
    path.text = text.substr(0, text.size() - path.optional);
    path.source.file = where.file;
    path.source.line = where.line;
    return path;
}

Object* ClipPath::Resolve(Object& root) const {
    Object* found = text == "." ? &root : FindBelow(root, text);
    if (!found && !optional) source.Fail("there is no object '" + text + "' below " + root.Path());
    return found;
}

void ClipEvent::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Optional("call", call);
    fields.Optional("target", target);
    fields.Optional("sound", sound);
    fields.Optional("volume", volume);
    fields.Check("at", at >= 0, "must not be negative");
    fields.Check("call", !call.empty() || sound, "is needed where there is no sound");
}

void AnimationClip::Describe(Fields& fields) {
    // Stays empty when content gives no length, which tells a missing length from a written one.
    std::optional<float> length;
    Curve::Shape shape = Curve::Shape::Smooth;
    WrittenTracks tracks;
    fields.Optional("length", length);
    fields.Optional("loop", _loop);
    fields.Optional("relative", _relative);
    fields.Optional("shape", shape);
    fields.Optional("travel", _travel);
    fields.Optional("tracks", tracks);
    fields.Optional("events", _events);
    if (!fields.IsLoading()) return;

    float last = tracks.LastKeyTime();
    for (const ClipEvent& event : _events) last = std::max(last, event.at);
    // With the last key at 0.6 and an event at 0.8 the default is 0.8; with everything at 0 it is
    // 1.
    _length = length.value_or(last > 0 ? last : 1);
    fields.Check("length", _length > 0, "must be above 0");
    fields.Check("length", _length >= last, "must reach the last key and the last event");
    // Stable, so events at the same moment keep their written order.
    std::ranges::stable_sort(_events, {}, &ClipEvent::at);
    _tracks = tracks.Build(_length, _loop, shape);
}

void AnimationClip::CheckFits(Object& root) const {
    // The targets found are dropped; the lookups are made for the errors they throw.
    for (const ClipTrack& track : _tracks) TargetOf(track, root);
    for (const ClipEvent& event : _events) event.target.Resolve(root);
}

}  // namespace tumbleyard
