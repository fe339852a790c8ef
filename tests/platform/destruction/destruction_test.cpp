/*
 * Cuts, paints and fractures walls in a physics world and compares the remaining area, mass,
 * colliders and pieces with figures worked out by hand. PutWall spawns a wall and listens to its
 * events, so that later stamps are counted and the pieces of the latest split are kept. Stamps go
 * either to one wall or through the shared Destruction object, which reaches whatever the layer
 * mask and the list of spared objects allow. The last test gives up exact figures and checks a
 * bound after thousands of random blows.
 */
#include "platform/destruction/destruction.h"

#include "physics/physics_test.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/inject/container.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard {
namespace {

class DestructionTest : public PhysicsTest {
protected:
    // Two units wide and one high, standing on its position.
    DestructibleSprite& PutWall(Vec2 at = {}) {
        DestructibleSprite& wall = Spawn("destruction/wall", {.position = at}).Get<DestructibleSprite>();
        wall.OnChange.Add(&wall, [this] { ++changes; });
        wall.OnSplit.Add(
            &wall, [this](std::span<DestructibleSprite* const> made) { pieces.assign(made.begin(), made.end()); });
        return wall;
    }
    // A cut about 0.1 wide, from far below to far above.
    void Slice(float x) { destruction.Stamp({.position = {x, 0.5f}, .size = {0.1f, 20}}, LayerMask::All()); }
    Collider* ColliderAt(Vec2 point) {
        // A ray without direction or length tests just the point itself.
        const std::optional<Hit> hit = physics.RaycastFirst(point, {}, 0);
        return hit ? hit->collider.Get() : nullptr;
    }

    Destruction& destruction = world.Get<Destruction>();
    int changes = 0;
    std::vector<DestructibleSprite*> pieces;
};

TEST_F(DestructionTest, OnlyAStampThatChangesPixelsCounts) {
    DestructibleSprite& wall = PutWall();
    const DestructibleSprite& twin = PutWall({5, 0});
    const SpriteStamp hole{.position = {0, 0.5f}, .size = Vec2{0.5f}};
    const Ref<Object> spared[] = {wall.GetObject()};
    // Three stamps that must change nothing: one on a layer the wall is not on, one that spares
    // it, and one that misses. The last has a radius of 0.25 and lies 0.28 from the wall's corner,
    // so its bounding square overlaps the wall but its disc does not.
    destruction.Stamp(hole, LayerMask::Of({3}));
    destruction.Stamp(hole, LayerMask::All(), spared);
    destruction.Stamp({.position = {1.2f, 1.2f}, .size = Vec2{0.5f}}, LayerMask::All());
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(wall.Stamp({.position = {0.7f, 0.5f}, .paint = StampPaint::Paint}));
    // Paint counts as a change but takes no material away. Repeating the hole changes nothing
    // more, so the total stays at 2.
    EXPECT_EQ(wall.RemainingRatio(), 1);
    EXPECT_TRUE(wall.Stamp(hole));
    EXPECT_FALSE(wall.Stamp(hole));
    EXPECT_EQ(changes, 2);
    // The hole is a disc of radius 0.25 with area pi / 16, taken from a wall of area 2.
    EXPECT_NEAR(wall.RemainingRatio(), 1 - kPi / 16 / 2, 0.002f);
    EXPECT_EQ(twin.RemainingRatio(), 1);

    // Setting the shape again refills the wall and restores its full mass, so the same hole can be
    // cut once more.
    wall.SetShape(wall.GetObject().Get<SpriteRenderer>().GetSprite());
    EXPECT_EQ(wall.GetObject().Get<Rigidbody>().Mass(), 20);
    EXPECT_TRUE(wall.Stamp(hole));
}

TEST_F(DestructionTest, AStampCutsAsMuchHoweverItIsTurned) {
    const Sprite* square = &world.Get<SpriteLibrary>().Get("destruction/slab");
    std::optional<float> upright;
    for (const float angle : {0.f, 10.f, 45.f, 90.f, 120.f, -30.f}) {
        DestructibleSprite& wall = PutWall();
        // The square's half diagonal is 0.28 and the nearest edge is 0.5 away, so it lies inside
        // the wall at every angle. It takes 0.16 of the wall's area of 2.
        ASSERT_TRUE(wall.Stamp({.position = {0.1f, 0.5f}, .size = Vec2{0.4f}, .angle = angle, .shape = square}));
        if (!upright) upright = wall.RemainingRatio();
        EXPECT_NEAR(wall.RemainingRatio(), *upright, 0.001f) << angle;
        wall.GetObject().DestroyNow();
    }
    EXPECT_NEAR(*upright, 1 - 0.16f / 2, 0.01f);
}

TEST_F(DestructionTest, TheAlternativeMaterialTakesNoStampsColourAndPassesToPieces) {
    DestructibleSprite& wall = PutWall();
    const auto paint = [&](Color color) {
        return wall.Stamp({.position = {-0.5f, 0.5f}, .paint = StampPaint::Paint, .color = color});
    };
    EXPECT_TRUE(paint({1, 0, 0}));
    wall.UseAlternativeMaterial();
    // The same red counts again because the alternative material gives the pixels another colour.
    // Green then changes nothing, since the stamp's own colour is no longer used.
    EXPECT_TRUE(paint({1, 0, 0}));
    EXPECT_FALSE(paint({0, 1, 0}));
    Slice(0.5f);
    EXPECT_TRUE(pieces.at(0)->UsesAlternativeMaterial());
}

TEST_F(DestructionTest, APartCutLooseBecomesAPieceWithItsOwnColliderMassAndMotion) {
    Object& holder = Put("Holder", {}, "");
    DestructibleSprite& wall = PutWall();
    wall.GetObject().SetParent(&holder);
    // The parent mirrors and widens the wall, which now reaches from -2 to 2. Pieces have to keep
    // their place and size in the world although they leave this parent.
    holder.SetLocalScale({-2, 1});
    wall.GetObject().Get<Rigidbody>().SetVelocity({0, 3});
    Slice(1);

    ASSERT_EQ(pieces.size(), 1u);
    Object& piece = pieces[0]->GetObject();
    EXPECT_EQ(piece.Parent(), nullptr);
    // The cut runs from 0.95 to 1.05. The larger part, 2.95 of 4 units, stays the wall, and the
    // piece gets the other 0.95 with the same share of the mass of 20.
    EXPECT_NEAR(wall.RemainingRatio(), 2.95f / 4, 0.005f);
    EXPECT_NEAR(piece.Get<Rigidbody>().Mass(), 20 * 0.95f / 4, 0.1f);
    EXPECT_TRUE(Near(piece.Get<Rigidbody>().Velocity(), {0, 3}));
    EXPECT_TRUE(Near(piece.Get<SpriteRenderer>().Bounds().min, {1.05f, 0}, 0.02f));
    EXPECT_EQ(ColliderAt({0.9f, 0.5f}), wall.GetObject().Find<Collider>());
    EXPECT_EQ(ColliderAt({1, 0.5f}), nullptr);
    EXPECT_EQ(ColliderAt({1.1f, 0.5f}), piece.Find<Collider>());
    // A newly added box takes its size from the sprite, so this shows that the piece's picture and
    // transform agree.
    EXPECT_TRUE(Near(piece.Add<BoxCollider>().Bounds().min, {1.05f, 0}, 0.02f));

    // The piece can be cut in its turn.
    Slice(1.3f);
    EXPECT_EQ(world.FindAll<DestructibleSprite>().size(), 3u);
    // Of the parts from 1.05 to 1.25 and from 1.35 to 2, the larger one remains the piece, so its
    // left edge moves to 1.35.
    EXPECT_TRUE(Near(piece.Get<TracedCollider>().Bounds().min, {1.35f, 0}, 0.02f));
}

TEST_F(DestructionTest, SliversVanishAndNothingSplitsWithoutASplitter) {
    const Ref<DestructibleSprite> wall = PutWall();
    Slice(0.94f);
    // The cut leaves a strip just 0.01 wide at the right, which is dropped instead of becoming a
    // piece. The wall keeps 1.89 of its 2 units.
    EXPECT_NEAR(wall->RemainingRatio(), 1.89f / 2, 0.003f);
    wall->GetObject().Get<SpriteSplitter>().RemoveNow();
    Slice(0);
    EXPECT_TRUE(pieces.empty());
    // Without the splitter both halves still belong to one object and share its collider.
    EXPECT_EQ(ColliderAt({-0.5f, 0.5f}), ColliderAt({0.5f, 0.5f}));

    wall->Stamp({.size = Vec2{9}});
    EXPECT_EQ(wall->RemainingRatio(), 0);
    Step();
    // A wall with nothing left is removed by the next step. Holding it through a Ref makes that
    // visible, where a plain pointer would dangle.
    EXPECT_FALSE(wall);
}

struct Supply {};

struct Supplied : Component {
    void Construct(Supply& given) { supply = &given; }
    Supply* supply = nullptr;
};

TEST_F(DestructionTest, PiecesAreInjectedOnlyWhileAContainerIsSet) {
    Supply supply;
    PutWall().GetObject().Add<Supplied>();
    {
        Container container(world, nullptr);
        container.Bind(supply);
        // The container ends with this block and is not unset by hand. The second cut shows that
        // later pieces are then left without a supply.
        destruction.SetContainer(&container);
        Slice(0.7f);
        EXPECT_EQ(pieces.at(0)->GetObject().Get<Supplied>().supply, &supply);
    }
    Slice(0.2f);
    EXPECT_EQ(pieces.at(0)->GetObject().Get<Supplied>().supply, nullptr);
}

TEST_F(DestructionTest, AFractureSharesOutTheWallAndItsPiecesComeToRest) {
    PutGround();
    DestructibleSprite& wall = PutWall();
    ASSERT_TRUE(wall.GetObject().Get<SpriteFracturer>().TryFracture());
    EXPECT_EQ(pieces.size(), 4u);
    Run(4);
    float mass = 0;
    for (const Rigidbody* body : world.FindAll<Rigidbody>()) {
        mass += body->Mass();
        EXPECT_LT(Length(body->Velocity()), 0.05f);
        EXPECT_GT(body->GetObject().Get<Collider>().Bounds().min.y, -0.02f);
    }
    // The sum takes in whatever has a Rigidbody. It may fall a little short of the wall's 20
    // because fracturing loses some material.
    EXPECT_NEAR(mass, 19.6f, 0.4f);
}

TEST_F(DestructionTest, TenThousandRandomStampsAndFracturesLeaveTheWorldSound) {
    PutGround();
    RandomSource& random = world.Rng();
    const Sprite* blot = &world.Get<SpriteLibrary>().Get("destruction/blot");
    const Sprite* limb = &world.Get<SpriteLibrary>().Get("destruction/limb");
    // The list is fetched anew at each use, since a blow can create or destroy sprites.
    const auto sprites = [&] { return world.FindAll<DestructibleSprite>(); };
    for (int blow = 0; blow < 10'000; ++blow) {
        if (blow % 5 == 0) Step();
        // One wall at a time is worn down, with a fresh one after 125 blows or when nothing is
        // left. Clearing the old pieces first matters for the sum below, which assumes that
        // everything alive came from a single wall.
        if (blow % 125 == 0 || sprites().empty()) {
            for (const DestructibleSprite* sprite : sprites()) sprite->GetObject().DestroyNow();
            Object& wall = Spawn("destruction/wall", {nullptr, Vec2{0, 2}, random.Range(0.f, 360.f)});
            wall.Get<DestructibleSprite>().SetShape(blow % 2 ? blot : limb);
            // A negative width mirrors the wall, and widths close to zero can occur too.
            wall.SetLocalScale({random.Range(-3.f, 3.f), random.Range(0.1f, 3.f)});
        }
        const Object& target = sprites()[random.Index(sprites().size())]->GetObject();
        if (random.Range(0, 20) == 0) {
            target.Get<SpriteFracturer>().TryFracture();
            continue;
        }
        const Rect bounds = target.Get<SpriteRenderer>().Bounds();
        // The random point is scaled to half the bounds, so it falls inside them, though not
        // necessarily on material. The stamp may also hit neighbouring pieces.
        destruction.Stamp({.position = bounds.Centre() + bounds.Size() * random.InsideUnitCircle() / 2.f,
                           .size = {random.Range(0.f, 0.15f), random.Range(0.f, 0.7f)},
                           .angle = random.Range(-180.f, 180.f),
                           .shape = random.Range(0, 2) ? blot : nullptr,
                           .paint = static_cast<StampPaint>(random.Range(0, 3))},
                          LayerMask::All());
        float total = 0;
        for (const DestructibleSprite* sprite : sprites()) total += sprite->RemainingRatio();
        // A piece's ratio is its share of the wall it came from, so together they cannot exceed 1
        // unless material was duplicated. The small margin allows for rounding.
        ASSERT_LE(total, 1.001f);
    }
}

}  // namespace
}  // namespace tumbleyard
