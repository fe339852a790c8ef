/*
 * Samples of clips gather in one slot per animated property, and each finished layer is folded
 * into the slot's value before the next one is sampled. Bind links the tracks of a clip to slots;
 * after that a frame runs AddSample for the clips of a layer, EndLayer to close that layer, and
 * Apply once at the end. Bindings share the slots and refer to them by index, so slots are added
 * but not removed.
 */
#include "platform/animation/playback/pose.h"

#include <algorithm>
#include <utility>

#include "platform/animation/animation_clip.h"

namespace tumbleyard {

int Pose::Bind(const AnimationClip& clip, Object& root) {
    const auto known = std::ranges::find(_bindings, &clip, &Binding::clip);
    // Clips are told apart by address, so binding one again returns its first number.
    if (known != _bindings.end()) return static_cast<int>(known - _bindings.begin());

    Binding binding{&clip, {}};
    binding.links.reserve(clip.Tracks().size());
    for (const ClipTrack& track : clip.Tracks()) {
        const TrackTarget target = TargetOf(track, root);
        // A track whose target is not found gets no link, so a binding can have fewer links than
        // the clip has tracks.
        if (!target.holder) continue;
        Link link{&track, SlotFor(target), 0, 1};
        // With a rest value of 3, a key of 2 gives 3 + 2 = 5 for an Offset and 3 * 2 = 6 for a
        // Factor.
        if (clip.IsRelative()) {
            const float rest = _slots[link.slot].rest.number;
            if (target.property->kind == AnimatedProperty::Kind::Offset) link.offset = rest;
            if (target.property->kind == AnimatedProperty::Kind::Factor) link.factor = rest;
        }
        binding.links.push_back(link);
    }
    _bindings.push_back(std::move(binding));
    return static_cast<int>(_bindings.size()) - 1;
}

size_t Pose::SlotFor(const TrackTarget& target) {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].property == target.property && _slots[i].holder == target.holder) return i;
    // The value held at this moment becomes the rest value for all clips that share the slot.
    _slots.push_back({target.holder, target.property, target.property->get(*target.holder)});
    return _slots.size() - 1;
}

void Pose::AddSample(int binding, float time, float weight) {
    const float length = _bindings[binding].clip->Length();
    for (const Link& link : _bindings[binding].links) {
        const ClipTrack& track = *link.track;
        const float trackTime = time + track.lead;
        // One subtraction is enough while time and lead each stay within the length: at length 2,
        // time 1.5 with lead 1 reads the curve at 0.5.
        const float value = track.curve.Evaluate(trackTime > length ? trackTime - length : trackTime);

        Slot& slot = _slots[link.slot];
        slot.weight += weight;
        if (slot.property->Blends()) {
            slot.sample.number += (link.offset + link.factor * value) * weight;
        } else if (weight > slot.heaviest) {
            slot.heaviest = weight;
            slot.sample = {value, track.sprites.empty() ? nullptr : track.sprites[static_cast<size_t>(value)]};
        }
    }
}

void Pose::EndLayer() {
    for (Slot& slot : _slots) {
        if (slot.weight == 0) continue;
        if (slot.property->Blends()) {
            // At weight 0.25, a sample of 20 over a value of 10 gives 10 * 0.75 + 5 = 12.5.
            slot.value.number = slot.value.number * Clamp01(1 - slot.weight) + slot.sample.number;
        } else if (slot.weight >= 0.5f) {
            slot.value = slot.sample;
        }
        slot.driven = true;
        slot.sample = {};
        slot.weight = slot.heaviest = 0;
    }
}

void Pose::Apply(bool restore) {
    // Switching an object on runs game code, which may bind another clip and so move the slots.
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        const bool write = slot.driven || (restore && slot.wasDriven);
        slot.wasDriven = std::exchange(slot.driven, false);
        // The slot is read and reset in full before the setter runs, since the setter may move the
        // slots and leave this reference dangling.
        const PropertyValue value = std::exchange(slot.value, slot.rest);
        if (Tracked* holder = write ? slot.holder.Get() : nullptr) slot.property->set(*holder, value);
    }
}

}  // namespace tumbleyard
