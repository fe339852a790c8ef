/*
 * Turns the objects and properties that content wrote into clip tracks in two passes, because keys
 * without a time can be placed only once the length is known. Read gathers one entry per channel,
 * so a position becomes separate tracks for x and y. Build then spreads the untimed keys, closes
 * loops and makes the curves from copies, which leaves the gathered entries as they were for
 * another call.
 */
#include "platform/animation/playback/written_tracks.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/animation/playback/animated_property.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {
namespace {

using Kind = AnimatedProperty::Kind;
using Values = std::span<const Node::Pointer>;

// One key as written: its value is one node, or the two that follow the time in [time, x, y].
struct WrittenKey {
    // Empty for a key written as a bare value, which SpreadKeys places later.
    std::optional<float> time;
    // Points into the node tree without owning it, so the entry must outlive the key.
    Values values;
};

// The names that stand for several properties at once.
std::vector<std::string_view> ChannelsOf(std::string_view name) {
    if (name == "position") return {"x", "y"};
    if (name == "scale") return {"scaleX", "scaleY"};
    if (name == "color") return {"red", "green", "blue"};
    return {name};
}

bool IsShapeName(const Node& node) {
    return node.IsScalar() && (node.text == "smooth" || node.text == "linear" || node.text == "step");
}

std::vector<WrittenKey> SplitKeys(const Node::Entry& entry, std::optional<Curve::Shape>& shape, LoadContext& context) {
    const Node& node = *entry.value;
    // Without this case, position: [3, 4] would be read as two keys, 3 and 4, instead of one
    // point.
    const bool isOnePoint = entry.key == "position" && node.items.size() == 2 && node.items[0]->IsScalar();
    if (!node.IsList() || isOnePoint) return {{std::nullopt, Values(&entry.value, 1)}};

    std::vector<WrittenKey> keys;
    for (const Node::Pointer& item : node.items) {
        if (IsShapeName(*item)) {
            // A shape name may stand anywhere among the keys; it sets the shape of the whole track
            // and adds no key.
            ReadField(shape, *item, context);
        } else if (item->IsList()) {
            if (item->items.size() < 2 || item->items[0]->AsFloat() < 0) item->FailExpected("a key: [time, value]");
            // In a list of keys a nested list starts with its time, so [0.5, 3, 4] is the values 3
            // and 4 at 0.5.
            keys.push_back({item->items[0]->AsFloat(), Values(item->items).subspan(1)});
        } else {
            keys.push_back({std::nullopt, Values(&item, 1)});
        }
        // Comparing with the first key is enough, as this runs after each key is added.
        if (!keys.empty() && keys.back().time.has_value() != keys.front().time.has_value()) {
            item->Fail("either all keys of a track have a time, or none");
        }
    }
    if (keys.empty()) node.FailExpected("at least one key");
    return keys;
}

float ReadChannel(Values values, size_t channel, size_t channelCount, ClipTrack& track, LoadContext& context) {
    const Node& first = *values[0];
    if (channelCount == 2 && values.size() == 2) return values[channel]->AsFloat();
    if (values.size() != 1) first.Fail("a key has too many values");

    // A single number serves both channels: scale: 2 sets scaleX and scaleY to 2.
    if (channelCount == 2) return first.IsList() ? first.AsList(2)[channel]->AsFloat() : first.AsFloat();
    if (channelCount == 3) {
        Color color;
        // The colour is read anew for each of its three channels, and one component is kept each
        // time.
        ReadField(color, first, context);
        return std::array{color.r, color.g, color.b}[channel];
    }
    if (track.property->kind == Kind::Switch) return first.AsBool() ? 1 : 0;
    if (track.property->kind != Kind::Sprite) return first.AsFloat();
    // A sprite key's value is its index in the track's own list, so the third sprite read gets 2.
    // The index travels with the key when the keys are sorted.
    ReadField(track.sprites.emplace_back(), first, context);
    return static_cast<float>(track.sprites.size() - 1);
}

}  // namespace

void WrittenTracks::Read(const Node& node, LoadContext& context) {
    for (const Node::Entry& object : node.AsMap()) {
        // Holds the path and phase that all tracks of this object start from.
        Written blank;
        blank.track.path = ClipPath::Written(object.key, *object.value);
        // The phase is read ahead of the properties, so its place in the map does not matter.
        if (const Node* phase = object.value->Find("phase")) blank.phase = phase->AsFloat();
        for (const Node::Entry& property : object.value->AsMap())
            if (property.key != "phase") ReadProperty(property, blank, context);
    }
}

void WrittenTracks::ReadProperty(const Node::Entry& entry, const Written& blank, LoadContext& context) {
    const std::vector<std::string_view> channels = ChannelsOf(entry.key);
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        Written& written = _written.emplace_back(blank);
        written.track.property = PropertyNamed(channels[channel]);
        if (!written.track.property) Node::FailAt(entry, "clips cannot drive '" + entry.key + "'");
        for (const WrittenKey& key : SplitKeys(entry, written.shape, context)) {
            // SplitKeys lets no track mix timed and untimed keys, so any key can answer for all of
            // them.
            written.timed = key.time.has_value();
            written.keys.push_back(
                {key.time.value_or(0), ReadChannel(key.values, channel, channels.size(), written.track, context)});
        }
        // A property that cannot be blended has no values between its keys, so steps replace even
        // a shape that was written.
        if (!written.track.property->Blends()) written.shape = Curve::Shape::Step;
        // Untimed keys all hold time 0 here, so the sort has to be stable to keep them in written
        // order.
        std::ranges::stable_sort(written.keys, {}, &Curve::Key::time);
    }
}

float WrittenTracks::LastKeyTime() const {
    float last = 0;
    // The keys are sorted by time, so the last one is the latest; untimed tracks count as 0.
    for (const Written& written : _written) last = std::max(last, written.keys.back().time);
    return last;
}

std::vector<Curve::Key> WrittenTracks::SpreadKeys(const Written& written, float length, bool loop, Curve::Shape shape) {
    std::vector<Curve::Key> keys = written.keys;
    if (written.timed || keys.size() == 1) return keys;
    // Steps last equally long, and a loop needs time to get back to its first value unless it ends on it.
    const bool endsEarly = shape == Curve::Shape::Step || (loop && keys.back().value != keys.front().value);
    // Three untimed keys over a length of 3 fall on 0, 1 and 2 when the track ends early,
    // otherwise on 0, 1.5 and 3.
    const auto gaps = static_cast<float>(endsEarly ? keys.size() : keys.size() - 1);
    // Dividing before multiplying makes the last ratio exactly 1 when the keys fill the length, so
    // Build does not add a second closing key to such a loop.
    for (size_t i = 0; i < keys.size(); ++i) keys[i].time = length * (static_cast<float>(i) / gaps);
    return keys;
}

std::vector<ClipTrack> WrittenTracks::Build(float length, bool loop, Curve::Shape shape) const {
    std::vector<ClipTrack> tracks;
    for (const Written& written : _written) {
        ClipTrack& track = tracks.emplace_back(written.track);
        // A shape written on the track goes before the clip's.
        Curve::Shape trackShape = written.shape.value_or(shape);
        std::vector<Curve::Key> keys = SpreadKeys(written, length, loop, trackShape);
        if (loop && keys.size() > 1) {
            // The curve is made to run from the first key round to the first key again.
            const float start = keys.front().time;
            for (Curve::Key& key : keys) key.time -= start;
            if (keys.back().time < length) keys.push_back({length, keys.front().value});
            // Makes up for the shift of the keys: at length 2 with the first key at 0.5 and no
            // phase, -0.25 wraps to 0.75 and the lead is 1.5. At clip time 0.5 the curve is then
            // read at 2, its closing key, which holds the first key's value.
            const float lead = written.phase - start / length;
            track.lead = (lead - std::floor(lead)) * length;
            if (trackShape == Curve::Shape::Smooth) trackShape = Curve::Shape::Cyclic;
        }
        track.curve = Curve(std::move(keys), trackShape);
    }
    return tracks;
}

}  // namespace tumbleyard
