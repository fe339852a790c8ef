/*
 * Turns a sprite id in content into a pointer into the world's SpriteLibrary, reporting a failed
 * lookup at the content node that named it.
 */
#include "platform/render/sprite_field.h"

#include "platform/render/sprite_library.h"

namespace tumbleyard {

void FieldCodec<const Sprite*>::Read(const Sprite*& sprite, const Node& node, LoadContext& context) {
    sprite = nullptr;
    if (node.IsNull()) return;
    const std::string& id = node.AsText();
    try {
        sprite = &context.GetWorld().Get<SpriteLibrary>().Get(id);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace tumbleyard
