#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace tumbleyard {

class Sprite;

// A corner of a triangle. `uv` runs over the whole texture, from (0, 0) at its bottom left to (1, 1).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    // `Pixel::From(color)`. With its `a` then set to 0, the triangle adds light instead of covering what is behind.
    Pixel color;
};

// The triangles of one frame, in the order in which they are painted. It is built with or without a renderer.
//
// Wherever a texture is taken by pointer, none stands for plain colour.
class DrawList {
public:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    // Consecutive triangles with one texture: the indices up to `indexEnd`, the vertices up to `vertexEnd`.
    struct Run {
        Ref<const Texture> texture;
        bool textured;
        int vertexEnd;
        int indexEnd;
    };

    // Empties the list, keeping its memory.
    void Begin(Vec2 screenSize, Color background);

    // How the positions given from now on map to screen pixels. Drawables find the camera's view set, overlays none.
    void SetView(const Affine& view) { _view = view; }
    const Affine& View() const { return _view; }
    // Cuts what is added from now on to a rectangle of screen pixels. Costs no draw call.
    void SetClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const { return _clip; }
    // Cuts what is added from now on to a convex polygon, given like any other positions. An empty one ends the mask.
    void SetMask(std::span<const Vec2> polygon);
    // The rectangle, in the frame that `placement` maps from, outside which nothing can show.
    Rect ShownPart(const Affine& placement) const;

    // `area` is in the frame that `placement` maps from. An area with its min above its max is mirrored.
    void AddQuad(const Texture* texture, const Affine& placement, const Rect& area, Color color,
                 const Rect& uv = kWholeTexture);
    // Stretches the middle and keeps the border, each pixel of which is `unitsPerPixel` wide.
    void AddSliced(const Sprite& sprite, const Affine& placement, const Rect& area, Color color, float unitsPerPixel);
    // The same, but repeats the middle and the edges from the bottom left instead of stretching them.
    void AddTiled(const Sprite& sprite, const Affine& placement, const Rect& area, Color color, float unitsPerPixel);
    // A fan of triangles around the first vertex.
    void AddFan(const Texture* texture, std::span<const Vertex> vertices);

    Vec2 ScreenSize() const { return _screenSize; }
    Color Background() const { return _background; }
    int DrawCalls() const { return _drawCalls; }
    // Positions here are screen pixels from the bottom left.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Run> Runs() const { return _runs; }

private:
    void UpdateShownArea();
    void AddPatches(const Sprite& sprite, const Affine& placement, const Rect& area, Color color, float unitsPerPixel,
                    bool repeat);
    void AddOnScreen(const Texture* texture, std::span<const Vertex> fan);
    void Append(const Texture* texture, std::span<const Vertex> fan);

    Vec2 _screenSize;
    Color _background;
    Affine _view;
    std::optional<Rect> _clip;
    Rect _shownArea;
    bool _showsNothing = true;
    std::vector<Vec2> _mask;

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs;
    const Texture* _lastTexture = nullptr;
    bool _lastSharedAtlas = false;
    int _drawCalls = 0;

    std::vector<Vertex> _projected;
    std::vector<Vertex> _cut;
    std::vector<Vertex> _cutScratch;
};

}  // namespace tumbleyard
