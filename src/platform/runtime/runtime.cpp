#include "platform/runtime/runtime.h"

#include <filesystem>

#include "platform/content/content.h"
#include "platform/inject/installer.h"
#include "platform/inject/object_pool.h"
#include "platform/runtime/scenes.h"

namespace tumbleyard {
namespace {

void NameLayers(LayerNames& names, const Node* section) {
    if (!section) return;
    for (const Node::Entry& entry : section->AsMap()) {
        const int layer = entry.value->AsInt();
        if (layer < 0 || layer >= kLayerCount) entry.value->FailExpected("a layer from 0 to 31");
        if (layer != 0 && !names.NameOf(layer).empty()) Node::FailAt(entry, "that layer is " + names.NameOf(layer));
        names.Set(layer, entry.key);
    }
}

}  // namespace

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Runtime::Runtime(const RuntimeOptions& options) : _world(options.seed) {
    Content& content = _world.Add<Content>(_world, options.contentFolders);
    NameLayers(_world.Layers(), content.Settings("layers"));
    TypeRegistry& types = content.Types();
    types.Add<Context, ObjectPool>();
    if (options.registerTypes) options.registerTypes(types);

    // Services.

    // Input.

    // Drawing.

    // Physics.

    // Motion.

    // Sound.

    // UI.

    // Last, so that the containers' services end while every other system is still there.
    _world.Add<Scenes>(_world);
}

}  // namespace tumbleyard
