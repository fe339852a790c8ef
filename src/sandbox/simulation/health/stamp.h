#pragma once

#include <span>

#include "platform/content/data_asset.h"
#include "platform/destruction/sprite_stamp.h"
#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// How a source of damage, or a receiver, wants hits to mark sprites. Content writes each field with a small first
// letter.
class DestructableData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    bool IsDestructable = true;
    // Of the marks made on this receiver.
    Color DestructColor;
    LayerMask Mask;
    tumbleyard::StampPaint StampPaint = tumbleyard::StampPaint::Wound;
    // Of a source and a receiver, the higher one decides the stamp; the source wins a tie.
    int Priority = 0;
    Vec2 StampSize{0.2f, 0.2f};
    bool StampRandomDirection = true;
    const Sprite* StampShape = nullptr;
};

// Leaves the mark of a hit on destructible sprites. Fields: localOffset.
class Stamp : public Component {
public:
    void Describe(Fields& fields) override;

    // A zero position means this component's own point. Does nothing when a profile is missing.
    void Execute(const DestructableData* sourceData, const DestructableData* targetData, Vec2 position = {},
                 std::span<const Ref<Object>> exclusions = {}) const;

private:
    Vec2 _localOffset;
};

}  // namespace tumbleyard::Sandbox
