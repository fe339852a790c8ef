#include "platform/render/output/texture_store.h"

#include <algorithm>
#include <unordered_set>

namespace tumbleyard {
namespace {

constexpr int kAtlasWidth = 2048;
// The first atlas is small, because the driver takes a tenth of the start-up time to make the usual one.
constexpr int kFirstAtlasHeight = 512;
constexpr int kUsualAtlasHeight = 2048;
constexpr int kAtlasHeightStep = 512;
// How many pixels of large textures may stay on the device while they are out of view.
constexpr int kIdleSheetPixels = 2'500'000;

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : _renderer(renderer), _white(Bitmap(1, 1, Pixel::From({}))) {
    RestartAtlas(kFirstAtlasHeight);
}

void TextureStore::Prepare(const DrawList& list) {
    ++_frame;
    for (const DrawList::Run& run : list.Runs()) {
        const Texture* texture = TextureOf(run);
        if (!texture || texture->SharesAtlas()) continue;
        if (const auto known = _entries.find(texture); known != _entries.end()) known->second.lastFrame = _frame;
    }
    if (StoreAll(list)) return;
    RestartAtlas(std::max({kUsualAtlasHeight, _atlas->Height(), RoomyHeightFor(list)}));
    while (!StoreAll(list)) RestartAtlas(_atlas->Height() + kAtlasHeightStep);
}

TextureStore::Location TextureStore::Find(const DrawList::Run& run) const {
    const Texture* texture = TextureOf(run);
    if (!texture) return {};
    const Entry& entry = _entries.at(texture);
    return {&SheetOf(entry), SheetOf(entry).UvMapping(entry.place)};
}

bool TextureStore::StoreAll(const DrawList& list) {
    return std::all_of(list.Runs().begin(), list.Runs().end(), [this](const DrawList::Run& run) {
        const Texture* texture = TextureOf(run);
        return !texture || Store(*texture);
    });
}

// Returns false when the atlas is full.
bool TextureStore::Store(const Texture& texture) {
    PixelRect stale = texture.TakeChanges();
    auto known = _entries.find(&texture);
    // An entry whose texture is gone belongs to an earlier one at the same address.
    if (known == _entries.end() || !known->second.texture) {
        Entry entry{.texture = &texture, .lastFrame = _frame};
        if (!texture.SharesAtlas()) {
            DropIdleSheets();
            entry.ownSheet = std::make_unique<Sheet>(_renderer, Sheet::Footprint(texture.Width()),
                                                     Sheet::Footprint(texture.Height()));
        }
        const auto place = SheetOf(entry).Reserve(texture.Width(), texture.Height());
        if (!place) return false;
        entry.place = *place;
        known = _entries.insert_or_assign(&texture, std::move(entry)).first;
        stale = {0, 0, texture.Width(), texture.Height()};
    }
    if (!stale.IsEmpty()) SheetOf(known->second).Upload(known->second.place, texture.ReadPixels(), stale);
    return true;
}

void TextureStore::RestartAtlas(int height) {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.ownSheet; });
    if (_atlas && _atlas->Height() == height) return _atlas->ReleaseAll();
    // The old one goes first, so that the two are never in memory together.
    _atlas.reset();
    _atlas = std::make_unique<Sheet>(_renderer, kAtlasWidth, height);
}

// A height at which the list's textures leave half the atlas free.
int TextureStore::RoomyHeightFor(const DrawList& list) const {
    std::unordered_set<const Texture*> counted;
    int area = 0;
    for (const DrawList::Run& run : list.Runs()) {
        const Texture* texture = TextureOf(run);
        if (!texture || !texture->SharesAtlas() || !counted.insert(texture).second) continue;
        area += Sheet::Footprint(texture->Width()) * Sheet::Footprint(texture->Height());
    }
    return (area / kAtlasWidth * 2 / kAtlasHeightStep + 1) * kAtlasHeightStep;
}

void TextureStore::DropIdleSheets() {
    const auto isIdle = [this](const auto& entry) { return entry.second.ownSheet && entry.second.lastFrame != _frame; };
    int idlePixels = 0;
    for (const auto& entry : _entries) {
        if (isIdle(entry)) idlePixels += entry.second.place.width * entry.second.place.height;
    }
    if (idlePixels > kIdleSheetPixels) std::erase_if(_entries, isIdle);
}

}  // namespace tumbleyard
