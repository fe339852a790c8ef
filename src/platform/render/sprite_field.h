#pragma once

#include "platform/content/fields.h"

namespace tumbleyard {

class Sprite;

// Lets a Describe list a `const Sprite*`. Content writes the sprite's id, or null for none.
template <>
struct FieldCodec<const Sprite*> {
    static void Read(const Sprite*& sprite, const Node& node, LoadContext& context);
};

}  // namespace tumbleyard
