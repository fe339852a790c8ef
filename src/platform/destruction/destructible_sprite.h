#pragma once

#include <memory>
#include <span>

#include "platform/destruction/sprite_stamp.h"
#include "platform/scene/component.h"

namespace tumbleyard {

class DynamicTexture;
class SpriteRenderer;
struct Bitmap;
struct PixelRect;

// Lets stamps cut and paint the SpriteRenderer on its object. It needs no collider; stamps find it by its layer.
//
// It draws as the plain sprite until it is first changed, when it takes a copy of the pixels. A sliced or tiled
// renderer is then drawn stretched, so give it art of the right shape.
//
// Fields: alternative (false) and alternativeColor (grey), removeWhenGone (destroys the object when nothing is left of
// it; false).
class DestructibleSprite final : public Component {
public:
    DestructibleSprite();
    ~DestructibleSprite() override;
    void Describe(Fields& fields) override;

    // Stamps this sprite alone; see Destruction::Stamp. False when no pixel changed.
    bool Stamp(const SpriteStamp& stamp);
    // What is left of the whole sprite, from 1 to 0. The pieces of a split share it out.
    float RemainingRatio() const { return _remainingRatio; }
    // The alternative material: from now on stamps paint in the alternative colour, whatever theirs is.
    void UseAlternativeMaterial() { _usesAlternative = true; }
    bool UsesAlternativeMaterial() const { return _usesAlternative; }
    // Starts afresh, whole, with this sprite, which the renderer then shows.
    void SetShape(const Sprite* sprite);

    // Pixels were cut or painted. Raised once for a stamp or fracture, before OnSplit.
    Event<> OnChange;
    // The new pieces, which already exist: copies of this object at its place, without a parent. This one keeps the
    // largest part. A piece that has a Rigidbody after the event moves on as the original did.
    Event<std::span<DestructibleSprite* const>> OnSplit;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SpriteFracturer;
    friend class TracedCollider;
    struct Piece;

    bool WakesEarly() const override { return true; }
    // The present picture: the sprite's own until the first change.
    const Bitmap& Pixels() const;
    Bitmap& Edit(const PixelRect& region);
    void Show(Bitmap pixels, Vec2 corner);
    Affine PixelsToObject() const;
    Affine PixelsToWorld() const { return GetObject().WorldMatrix() * PixelsToObject(); }
    float PixelSize() const { return std::sqrt(std::abs(PixelsToWorld().Determinant())); }

    // After a cut: takes stock of what is left, makes the pieces, raises the events and returns the pieces.
    std::vector<DestructibleSprite*> Settle(bool split);
    std::vector<Piece> TakeOffLooseParts(int& area);
    DestructibleSprite& MakePiece(Piece piece);
    void SetRemaining(float ratio);
    float RatioOf(int area) const;

    Color _alternativeColor{0.45f, 0.43f, 0.5f};
    bool _removeWhenGone = false;
    bool _usesAlternative = false;
    Ref<SpriteRenderer> _renderer;
    std::unique_ptr<DynamicTexture> _texture;
    // Where the texture's top left lies among the whole sprite's pixels.
    Vec2 _corner;
    float _remainingRatio = 1;
};

}  // namespace tumbleyard
