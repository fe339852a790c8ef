/*
 * Reads anchors and insets from content. Both accept numbers through ReadPairs, which always
 * yields two pairs; anchors may also be a name, looked up in a table that is searched from the
 * top.
 */
#include "platform/ui/anchors.h"

#include "platform/content/fields.h"

namespace tumbleyard {

namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const NamedAnchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

// Four numbers are two pairs; anything shorter stands for both.
Rect ReadPairs(const Node& node, LoadContext& context) {
    Rect pairs;
    if (node.IsList() && node.items.size() == 4) {
        const auto at = [&](size_t i) { return node.items[i]->AsFloat(); };
        return {{at(0), at(1)}, {at(2), at(3)}};
    }
    // For insets, [8, 4] becomes 8 left and right and 4 at the bottom and top; for anchors, two
    // equal pairs make a point.
    ReadField(pairs.min, node, context);
    pairs.max = pairs.min;
    return pairs;
}

}  // namespace

void FieldCodec<Anchors>::Read(Anchors& anchors, const Node& node, LoadContext& context) {
    if (node.IsList()) {
        const Rect pairs = ReadPairs(node, context);
        // The pin is left out and so keeps its default, the centre.
        anchors = {pairs.min, pairs.max};
        return;
    }
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name != node.AsText()) continue;
        // The midpoint serves points and stretches alike: top-left gives (0, 1), and fill-top,
        // from (0, 1) to (1, 1), gives (0.5, 1).
        anchors = {named.min, named.max, (named.min + named.max) * 0.5f};
        return;
    }
    node.FailExpected("an anchor such as center, top-left, fill or fill-top");
}

void FieldCodec<Insets>::Read(Insets& insets, const Node& node, LoadContext& context) {
    const Rect pairs = ReadPairs(node, context);
    insets = {pairs.min, pairs.max};
}

}  // namespace tumbleyard
