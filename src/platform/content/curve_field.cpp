/*
 * Reads a curve from one number, which makes it constant, or from a map of times to values with an
 * optional shape.
 */
#include "platform/content/curve_field.h"

namespace tumbleyard {

void FieldCodec<Curve>::Read(Curve& curve, const Node& node, LoadContext& context) {
    if (node.IsScalar()) {
        curve = Curve::Constant(node.AsFloat());
        return;
    }
    auto shape = Curve::Shape::Smooth;
    std::vector<Curve::Key> keys;
    for (const Node::Entry& entry : node.AsMap()) {
        if (entry.key == "shape") {
            ReadField(shape, *entry.value, context);
        } else {
            // The key becomes a node so that AsFloat can parse it: `0.5: 2` gives time 0.5, value
            // 2.
            const Node time{
                .kind = Node::Kind::Scalar, .file = entry.value->file, .line = entry.line, .text = entry.key};
            keys.push_back({time.AsFloat(), entry.value->AsFloat()});
        }
    }
    curve = Curve(std::move(keys), shape);
}

}  // namespace tumbleyard
