#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/dynamic_texture.h"
#include "platform/render/output/sheet.h"

namespace tumbleyard {

// Keeps the textures in use on the graphics device: the large ones each on a sheet of its own, all others in one atlas.
//
// The atlas is filled as textures are first shown. Once full it starts afresh with those of the frame in hand, and
// grows only if they alone take up much of it.
class TextureStore {
public:
    struct Location {
        const Sheet* sheet = nullptr;
        Affine uvMapping;
    };

    explicit TextureStore(SDL_Renderer* renderer);

    // Uploads whatever the list needs that is missing or has changed.
    void Prepare(const DrawList& list);
    // For a run of the prepared list. There is no sheet when its texture has been destroyed since.
    Location Find(const DrawList::Run& run) const;

private:
    struct Entry {
        Ref<const Texture> texture;
        PixelRect place;
        std::unique_ptr<Sheet> ownSheet;
        int lastFrame = 0;
    };

    const Texture* TextureOf(const DrawList::Run& run) const { return run.textured ? run.texture.Get() : &_white; }
    bool StoreAll(const DrawList& list);
    bool Store(const Texture& texture);
    Sheet& SheetOf(const Entry& entry) const { return entry.ownSheet ? *entry.ownSheet : *_atlas; }
    void RestartAtlas(int height);
    int RoomyHeightFor(const DrawList& list) const;
    void DropIdleSheets();

    SDL_Renderer* _renderer;
    DynamicTexture _white;
    std::unique_ptr<Sheet> _atlas;
    std::unordered_map<const Texture*, Entry> _entries;
    int _frame = 0;
};

}  // namespace tumbleyard
