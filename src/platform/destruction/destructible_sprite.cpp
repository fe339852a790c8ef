/*
 * Gives a sprite its own editable pixels and works out what follows from a change to them. Stamp
 * maps the stamp into picture pixels and lets a Brush change them; after a cut, Settle finds the
 * separate islands, takes off loose parts, updates the ratio, collider and mass, and then raises
 * the events. The island map belongs to Destruction and is shared with TracedCollider, so its
 * results must be used up before the next Survey.
 */
#include "platform/destruction/destructible_sprite.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/destruction/destruction.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/destruction/pixels/brush.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/dynamic_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard {

// A loose part on its way to becoming an object. It owns a copy of its pixels, so it outlasts both
// their erasure and the next survey of the shared map.
struct DestructibleSprite::Piece {
    Bitmap pixels;
    Vec2 corner;
    float ratio;
};

DestructibleSprite::DestructibleSprite() = default;
DestructibleSprite::~DestructibleSprite() = default;

void DestructibleSprite::Describe(Fields& fields) {
    fields.Optional("alternative", _usesAlternative);
    fields.Optional("alternativeColor", _alternativeColor);
    fields.Optional("removeWhenGone", _removeWhenGone);
}

void DestructibleSprite::Awake() {
    _renderer = GetObject().Get<SpriteRenderer>();
    // Decoding now keeps it out of the frame of the first hit.
    if (_renderer->GetSprite()) Pixels();
}

void DestructibleSprite::OnEnable() {
    if (_renderer) Use<Destruction>()._sprites.push_back(this);
}

void DestructibleSprite::OnDisable() {
    std::erase(Use<Destruction>()._sprites, this);
}

void DestructibleSprite::SetShape(const Sprite* sprite) {
    GetObject().Get<SpriteRenderer>().SetSprite(sprite);
    _texture.reset();
    _corner = {};
    SetRemaining(1);
}

const Bitmap& DestructibleSprite::Pixels() const {
    return _texture ? _texture->Pixels() : Use<Destruction>().OriginalOf(*_renderer->GetSprite()).pixels;
}

// The first edit swaps the sprite's shared pixels for a copy, so a reference taken from Pixels()
// before it still shows the unchanged original.
Bitmap& DestructibleSprite::Edit(const PixelRect& region) {
    if (!_texture) Show(Pixels(), {});
    return _texture->Edit(region);
}

void DestructibleSprite::Show(Bitmap pixels, Vec2 corner) {
    const Vec2 whole(_renderer->GetSprite()->Width(), _renderer->GetSprite()->Height());
    // Pixel rows run down but texture coordinates run up, so y is turned over below. In a 100 by
    // 50 sprite, 20 by 10 pixels at corner (40, 0) cover x 0.4 to 0.6 and y 0.8 to 1. This reads
    // the size, so it must precede the move.
    const Vec2 from = corner / whole, to = (corner + Vec2(pixels.width, pixels.height)) / whole;
    _texture = std::make_unique<DynamicTexture>(std::move(pixels));
    _corner = corner;
    _renderer->ReplaceTexture(_texture.get(), {{from.x, 1 - to.y}, {to.x, 1 - from.y}});
}

Affine DestructibleSprite::PixelsToObject() const {
    const Sprite& sprite = *_renderer->GetSprite();
    const Rect area = _renderer->Area();
    const Vec2 flip{_renderer->FlipX() ? -1 : 1, _renderer->FlipY() ? -1 : 1};
    // For an area from (-1, -0.5) to (1, 0.5) and 100 by 50 pixels, a step is (0.02, -0.02) and
    // pixel (0, 0) lands at (-1, 0.5), the top left. A corner of (10, 0) shifts that by 0.2 to the
    // right.
    const Vec2 step = area.Size() / Vec2(sprite.Width(), -sprite.Height()) * flip;
    return {{step.x, 0}, {0, step.y}, Vec2{area.min.x, area.max.y} * flip + _corner * step};
}

bool DestructibleSprite::Stamp(const SpriteStamp& stamp) {
    if (!_renderer || !_renderer->GetSprite()) return false;
    const Vec2 along = DirectionOf(stamp.angle);
    // Takes the unit square around the origin to the stamp's place in the world; the inverse below
    // carries it on into picture pixels.
    const Affine placement{along * stamp.size.x, Vec2{-along.y, along.x} * stamp.size.y, stamp.position};
    Brush brush{PixelsToWorld().Inverse() * placement, nullptr, stamp.paint, stamp.color};
    const Texture& picture = _texture ? *_texture : static_cast<const Texture&>(*_renderer->GetSprite());
    const PixelRect reach = brush.Reach(picture.Width(), picture.Height());
    // Reach needs only the picture's size, so a miss costs no copy of the pixels.
    if (reach.IsEmpty()) return false;

    if (stamp.shape) brush.shape = &Use<Destruction>().OriginalOf(*stamp.shape).pixels;
    if (_usesAlternative) brush.color = _alternativeColor.WithAlpha(stamp.color.a);
    // Must be asked before Edit, which makes the texture.
    const bool wasPlain = !_texture;
    const Brush::Effect effect = brush.Apply(Edit(reach));
    if (effect.cut) {
        const SpriteSplitter* splitter = GetObject().Find<SpriteSplitter>();
        // Settle raises OnChange itself, so the branch for paint alone must not run as well.
        Settle(splitter && splitter->IsEnabled());
    } else if (effect.painted) {
        OnChange.Raise();
    } else if (wasPlain) {
        _texture.reset();
    }
    return effect.cut || effect.painted;
}

std::vector<DestructibleSprite*> DestructibleSprite::Settle(bool split) {
    IslandMap& map = Use<Destruction>()._islands;
    map.Survey(Pixels());
    int area = map.TotalArea();
    // Uses the survey just made and lowers `area` by all it removes. It must come before
    // SetRemaining, which makes the collider trace what is left.
    std::vector<Piece> loose = split ? TakeOffLooseParts(area) : std::vector<Piece>{};
    SetRemaining(RatioOf(area));

    std::vector<DestructibleSprite*> pieces;
    for (Piece& piece : loose) pieces.push_back(&MakePiece(std::move(piece)));
    const Rigidbody* body = pieces.empty() ? nullptr : GetObject().FindInParents<Rigidbody>();
    // Read before Destroy and the events can disturb the body. The pieces are made at this
    // object's position, so one velocity serves them all.
    const Vec2 velocity = body ? body->VelocityAt(GetObject().Position()) : Vec2{};
    const float spin = body ? body->AngularVelocity() : 0;
    if (area == 0 && _removeWhenGone) GetObject().Destroy();

    OnChange.Raise();
    if (!pieces.empty()) OnSplit.Raise(pieces);
    for (const DestructibleSprite* piece : pieces) {
        // Looked up after OnSplit, so a body that a subscriber adds counts too. Adding to its
        // velocity keeps any push it was given there.
        if (Rigidbody* pieceBody = piece->GetObject().Find<Rigidbody>()) {
            pieceBody->SetVelocity(pieceBody->Velocity() + velocity);
            pieceBody->SetAngularVelocity(pieceBody->AngularVelocity() + spin);
        }
    }
    return pieces;
}

std::vector<DestructibleSprite::Piece> DestructibleSprite::TakeOffLooseParts(int& area) {
    const IslandMap& map = Use<Destruction>()._islands;
    const std::vector<Island>& islands = map.Islands();
    const auto largest = std::max_element(islands.begin(), islands.end(),
                                          [](const Island& a, const Island& b) { return a.area < b.area; });
    std::vector<Piece> loose;
    for (size_t i = 0; i < islands.size(); ++i) {
        const Island& island = islands[i];
        // Slivers are tested first, so even the largest island goes if it is one. With islands of
        // 500, 120 and 3 pixels, the last a sliver, 500 stay, 120 become a piece, 3 vanish and
        // `area` falls from 623 to 500.
        if (!island.IsSliver(PixelSize())) {
            if (&island == &*largest) continue;
            loose.push_back({map.Copy(Pixels(), i), _corner + Vec2(island.box.x, island.box.y), RatioOf(island.area)});
        }
        // Comes after Copy, which still needs the island's pixels.
        map.Erase(Edit(map.ErasedBy(Pixels(), i)), i);
        area -= island.area;
    }
    return loose;
}

DestructibleSprite& DestructibleSprite::MakePiece(Piece piece) {
    DestructibleSprite& copy = Use<Destruction>().Copy(GetObject()).Get<DestructibleSprite>();
    // Set here so that Show does not depend on the copy's Awake having run.
    copy._renderer = copy.GetObject().Get<SpriteRenderer>();
    copy.Show(std::move(piece.pixels), piece.corner);
    copy.SetRemaining(piece.ratio);
    return copy;
}

float DestructibleSprite::RatioOf(int area) const {
    const int whole = Use<Destruction>().OriginalOf(*_renderer->GetSprite()).area;
    // Measured against the whole sprite, also for a piece of a piece: 300 of 1200 pixels give
    // 0.25. The larger divisor keeps the ratio at 1 or below.
    return area == 0 ? 0 : static_cast<float>(area) / static_cast<float>(std::max(whole, area));
}

void DestructibleSprite::SetRemaining(float ratio) {
    // Stored first, because TracedMass reads it back.
    _remainingRatio = ratio;
    if (TracedCollider* collider = GetObject().Find<TracedCollider>()) collider->Retrace();
    if (TracedMass* mass = GetObject().Find<TracedMass>()) mass->Recalculate();
}

}  // namespace tumbleyard
