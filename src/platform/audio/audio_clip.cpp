/*
 * Turns the id written in content into a pointer to the clip that Audio keeps; a null node gives
 * no clip, and a failed lookup is reported against the node.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio.h"
#include "platform/content/load_context.h"
#include "platform/scene/world.h"

namespace tumbleyard {

void FieldCodec<const AudioClip*>::Read(const AudioClip*& clip, const Node& node, LoadContext& context) {
    clip = nullptr;
    if (node.IsNull()) return;
    const std::string& id = node.AsText();
    try {
        clip = &context.GetWorld().Get<Audio>().Clip(id);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace tumbleyard
