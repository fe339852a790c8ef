#pragma once

#include "platform/base/curve.h"
#include "platform/content/fields.h"

namespace tumbleyard {

// Lets a Describe list a Curve.
template <>
struct FieldCodec<Curve> {
    static void Read(Curve& curve, const Node& node, LoadContext& context);
};

}  // namespace tumbleyard
