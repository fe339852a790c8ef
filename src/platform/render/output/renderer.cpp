/*
 * Turns a draw list into batches of triangles for SDL's renderer. Painting lets the texture store
 * upload what the list needs, clears the target, then walks the runs in order and hands over a
 * batch whenever the sheet changes. Presenting and capturing share that path: one shows the result
 * in the window, the other paints into a temporary texture and reads it back. The vertex and index
 * buffers hold only the batch being gathered and are emptied on submission.
 */
#include "platform/render/output/renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/output/texture_store.h"
#include "platform/render/output/window.h"
#include "platform/render/png_file.h"

namespace tumbleyard {
namespace {

constexpr Color kBarColor{0.1f, 0.08f, 0.15f};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Renderer* CreateRenderer(Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Fail("Cannot draw in the window");
    return renderer;
}

}  // namespace

// SDL's renderer and what lives on it.
struct Renderer::Device {
    explicit Device(Window& window) : renderer(CreateRenderer(window), SDL_DestroyRenderer), textures(renderer.get()) {}

    void Paint(const DrawList& list) {
        // Comes before any lookup: it may restart the atlas, which moves textures, and the lookup
        // expects each live texture to have an entry.
        textures.Prepare(list);
        Clear(list);

        const Sheet* batchSheet = nullptr;
        int firstVertex = 0;
        int firstIndex = 0;
        for (const DrawList::Run& run : list.Runs()) {
            const TextureStore::Location location = textures.Find(run);
            if (location.sheet) {
                // The old batch has to go out before the shift is worked out, since submitting
                // empties the vertices. Runs keep their order, so later ones paint over earlier
                // ones.
                if (location.sheet != batchSheet) Submit(batchSheet);
                batchSheet = location.sheet;
                // Indices count from the start of the list, but the batch may have begun later or
                // skipped runs. If a run starts at vertex 8 and the batch holds 4, the shift is -4
                // and index 8 becomes 4.
                const int shift = static_cast<int>(vertices.size()) - firstVertex;
                for (int i = firstIndex; i < run.indexEnd; ++i) indices.push_back(list.Indices()[i] + shift);
                for (int i = firstVertex; i < run.vertexEnd; ++i)
                    Add(list.Vertices()[i], location, list.ScreenSize().y);
            }
            // Moves on even past a run without a sheet, or the next run would take in its
            // vertices.
            firstVertex = run.vertexEnd;
            firstIndex = run.indexEnd;
        }
        Submit(batchSheet);
    }

    // Confines painting to the middle of a target that is larger than the list's screen.
    void Clear(const DrawList& list) {
        const glm::ivec2 picture(list.ScreenSize());
        glm::ivec2 target;
        SDL_GetRendererOutputSize(renderer.get(), &target.x, &target.y);
        const SDL_Rect viewport{(target.x - picture.x) / 2, (target.y - picture.y) / 2, picture.x, picture.y};
        SDL_RenderSetViewport(renderer.get(), &viewport);
        // Clearing ignores the viewport, and filling keeps to it.
        SetColor(target == picture ? list.Background() : kBarColor);
        SDL_RenderClear(renderer.get());
        if (target == picture) return;
        SetColor(list.Background());
        SDL_RenderFillRect(renderer.get(), nullptr);
    }

    void SetColor(Color color) {
        const Pixel opaque = Pixel::From(color.WithAlpha(1));
        SDL_SetRenderDrawColor(renderer.get(), opaque.r, opaque.g, opaque.b, opaque.a);
    }

    void Add(const Vertex& vertex, const TextureStore::Location& location, float screenHeight) {
        // Coordinates beyond the picture would reach its neighbours on the sheet.
        const Vec2 uv = location.uvMapping.Point(glm::clamp(vertex.uv, 0.f, 1.f));
        const Pixel color = location.sheet->ForDevice(vertex.color);
        // The list measures y upwards and SDL downwards: at a screen height of 600, y = 0 becomes
        // 600.
        vertices.push_back({{vertex.position.x, screenHeight - vertex.position.y},
                            {color.r, color.g, color.b, color.a},
                            {uv.x, uv.y}});
    }

    void Submit(const Sheet* sheet) {
        if (!sheet) return;
        SDL_RenderGeometry(renderer.get(), sheet->Handle(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    // Declared before the textures: members are destroyed in reverse, so those go while their
    // renderer still exists.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    TextureStore textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(Window& window) : _device(std::make_unique<Device>(window)) {}

Renderer::~Renderer() = default;

void Renderer::Present(const DrawList& list) {
    _device->Paint(list);
    SDL_RenderPresent(_device->renderer.get());
}

Bitmap Renderer::Capture(const DrawList& list) {
    SDL_Renderer* renderer = _device->renderer.get();
    const glm::ivec2 size(list.ScreenSize());
    // Destroying the target turns the renderer back to its window.
    const SdlTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("Cannot draw off screen");
    _device->Paint(list);

    Bitmap picture(size.x, size.y);
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0) {
        Fail("Cannot read the picture back");
    }
    return picture;
}

void Renderer::SaveScreenshot(const DrawList& list, const std::string& file) {
    PngFile::Write(Capture(list), file);
}

}  // namespace tumbleyard
