/*
 * Holds the parts that work beside a destructible sprite. The fracturer cuts cracks between
 * scattered seeds into the picture and leaves it to the sprite's Settle to make objects of the
 * parts. The collider and the mass are derived anew from the sprite's pixels and remaining ratio,
 * which the sprite asks for whenever that ratio is set.
 */
#include "platform/destruction/destruction_parts.h"

#include "platform/content/fields.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction.h"
#include "platform/destruction/pixels/brush.h"
#include "platform/destruction/pixels/outline.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard {
namespace {

// A fracture aims for no piece smaller than this, in square units.
constexpr float kSmallestShard = 0.02f;

// Of a few random solid pixels each, takes the one farthest from the seeds so far, which makes pieces of like size.
std::vector<Vec2> ScatterSeeds(const Bitmap& picture, int count, RandomSource& random) {
    // Draws that hit empty pixels do not count as choices, so a second limit ends the search in a
    // nearly empty picture.
    constexpr int kChoices = 3, kMostDraws = 200;
    std::vector<Vec2> seeds;
    for (int seed = 0; seed < count; ++seed) {
        Vec2 best;
        float bestRoom = 0;
        for (int draw = 0, choices = 0; draw < kMostDraws && choices < kChoices; ++draw) {
            const int x = random.Range(0, picture.width), y = random.Range(0, picture.height);
            if (!IsSolid(picture.At(x, y))) continue;
            ++choices;
            // More than any distance within the picture, so the first seed takes its first solid
            // draw: 40 by 30 pixels give 70, while the diagonal is 50.
            auto room = static_cast<float>(picture.width + picture.height);
            for (const Vec2& other : seeds) room = std::min(room, Distance(other, Vec2(x, y)));
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(Vec2(x, y), room);
        }
        // No room means that no solid pixel was drawn or that all choices fell on earlier seeds.
        // Skipping it keeps seeds distinct, and the result may be shorter than `count`.
        if (bestRoom > 0) seeds.push_back(best);
    }
    return seeds;
}

}  // namespace

void SpriteFracturer::Describe(Fields& fields) {
    fields.Optional("pieces", _pieces);
    fields.Check("pieces", _pieces >= 2, "must be at least 2");
    fields.Optional("burst", _burst);
    fields.Optional("edgeColor", _edgeColor);
    fields.Optional("edgeWidth", _edgeWidth);
}

bool SpriteFracturer::TryFracture() {
    DestructibleSprite& sprite = GetObject().Get<DestructibleSprite>();
    if (!sprite._renderer || !sprite._renderer->GetSprite()) return false;
    const float pixelSize = sprite.PixelSize();
    const int wholeArea = Use<Destruction>().OriginalOf(*sprite._renderer->GetSprite()).area;
    // The number of smallest shards that the solid area could fill. Half of 1000 pixels, each 0.01
    // units wide, is 0.05 square units, which gives 2.5 and so at most 2 seeds.
    const float room = sprite.RemainingRatio() * wholeArea * pixelSize * pixelSize / kSmallestShard;
    const Bitmap& picture = sprite.Pixels();
    const std::vector<Vec2> seeds = ScatterSeeds(picture, room < _pieces ? static_cast<int>(room) : _pieces, Rng());
    if (seeds.size() < 2) return false;
    CutCracks(sprite.Edit({0, 0, picture.width, picture.height}), seeds, _edgeWidth / pixelSize, _edgeColor);
    // Taken before Settle, which may destroy this object.
    const Vec2 centre = sprite._renderer->Bounds().Centre();
    for (const DestructibleSprite* piece : sprite.Settle(true)) {
        Rigidbody* body = piece->GetObject().Find<Rigidbody>();
        if (!body || !piece->_renderer) continue;
        // Scaling by mass makes the added speed equal to _burst for light and heavy pieces alike.
        // Settle returns only the new pieces, so the part that stays gets no push.
        body->AddImpulse(Normalized(piece->_renderer->Bounds().Centre() - centre) * _burst * body->Mass());
    }
    return true;
}

void TracedCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("tolerance", _tolerance);
    fields.Check("tolerance", _tolerance > 0, "must be positive");
}

bool TracedCollider::AddShapes(std::vector<Shape>& shapes) const {
    // Below this the outline would follow the steps between single pixels.
    constexpr float kFinestPixels = 1.5f;
    const DestructibleSprite* sprite = GetObject().Find<DestructibleSprite>();
    if (!sprite || !sprite->_renderer || !sprite->_renderer->GetSprite()) return false;
    const Affine toObject = sprite->PixelsToObject();
    const float pixelSize = std::sqrt(std::abs(toObject.Determinant()));
    IslandMap& map = Use<Destruction>()._islands;
    // Overwrites the map that Settle also uses, so this must not run while islands from an earlier
    // survey are still needed.
    map.Survey(sprite->Pixels());
    for (const Island& island : map.Islands()) {
        // A piece that is all there is keeps its collider, however small.
        if (map.Islands().size() > 1 && island.IsSliver(pixelSize)) continue;
        const float narrowSide = std::min(island.box.width, island.box.height);
        // In pixels. With a tolerance of 0.03 and pixels of 0.01 the wish is 3; an island 16
        // pixels across lowers it to 2, and one 8 across would get 1, which is raised to 1.5.
        const float tolerance = std::max(std::min(_tolerance / pixelSize, narrowSide / 8), kFinestPixels);
        TraceIsland(sprite->Pixels(), island, tolerance, shapes);
    }
    // The outlines were traced in pixels. This maps the whole list, including shapes that were in
    // it before the call.
    for (Shape& shape : shapes) shape = shape.Mapped(toObject);
    return true;
}

void TracedMass::Describe(Fields& fields) {
    fields.Optional("wholeMass", _wholeMass);
}

float TracedMass::Recalculate() {
    // Crumbs lighter than this share would be crushed into the ground by the larger pieces.
    constexpr float kLightestShare = 0.01f;
    Rigidbody& body = GetObject().Get<Rigidbody>();
    // Kept from the first call on, so that cuts do not compound: a body of 8 weighs 4 at ratio 0.5
    // and 2 at 0.25, not 1.
    if (!_wholeMass) _wholeMass = body.Mass();
    body.SetMass(*_wholeMass * std::max(GetObject().Get<DestructibleSprite>().RemainingRatio(), kLightestShare));
    return body.Mass();
}

}  // namespace tumbleyard
