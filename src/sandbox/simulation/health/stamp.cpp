/*
 * Stamps the mark of a hit on destructible sprites, shaped by two profiles: one of the source of
 * damage and one of the receiver. Execute picks one profile to decide whether and how to stamp,
 * settles the place, and hands the request to the Destruction service. It keeps no state between
 * calls.
 */
#include "sandbox/simulation/health/stamp.h"

#include "platform/content/fields.h"
#include "platform/destruction/destruction.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard::Sandbox {

void DestructableData::Describe(Fields& fields) {
    fields.Optional("isDestructable", IsDestructable);
    fields.Optional("destructColor", DestructColor);
    fields.Optional("mask", Mask);
    fields.Optional("stampPaint", StampPaint);
    fields.Optional("priority", Priority);
    fields.Optional("stampSize", StampSize);
    fields.Optional("stampRandomDirection", StampRandomDirection);
    fields.Optional("stampShape", StampShape);
}

void Stamp::Describe(Fields& fields) {
    fields.Optional("localOffset", _localOffset);
}

void Stamp::Execute(const DestructableData* sourceData, const DestructableData* targetData, Vec2 position,
                    std::span<const Ref<Object>> exclusions) const {
    if (!sourceData || !targetData) return;
    // With source priority 1 and target priority 2 the target decides; with 2 and 2 the source
    // does. The loser's IsDestructable is not looked at, so a deciding source can mark a receiver
    // that has it off.
    const DestructableData& deciding = targetData->Priority > sourceData->Priority ? *targetData : *sourceData;
    if (!deciding.IsDestructable) return;
    const float angle = deciding.StampRandomDirection ? Rng().Range(-180.f, 180.f) : 0;
    if (SquaredLength(position) < 1e-10f) {
        // A root's local position is its place in the world, which must not be counted twice.
        const Object& own = GetObject();
        position = own.ToWorld(_localOffset + (own.Find<Rigidbody>() || !own.Parent() ? Vec2{} : own.LocalPosition()));
    }
    // Size, shape, paint and mask come from the deciding profile, but the colour is the receiver's
    // even when the source decides.
    Use<Destruction>().Stamp({.position = position,
                              .size = deciding.StampSize,
                              .angle = angle,
                              .shape = deciding.StampShape,
                              .paint = deciding.StampPaint,
                              .color = targetData->DestructColor},
                             deciding.Mask, exclusions);
}

}  // namespace tumbleyard::Sandbox
