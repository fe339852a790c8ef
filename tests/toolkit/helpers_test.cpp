/*
 * Checks the toolkit's helpers for random picks, component lookups, delayed switches, layers and
 * overlaps against a small live world. GoogleTest builds a new fixture for each test, so every
 * test starts with its own root and child. Nothing moves by itself: a test that depends on time
 * advances the world with Run or RunFrames and then looks at the result.
 */
#include <gmock/gmock.h>

#include <span>

#include "platform/physics/box_volume.h"
#include "support/world_test.h"
#include "toolkit/helpers/activity.h"
#include "toolkit/helpers/enumerable_extension.h"
#include "toolkit/helpers/enumerable_sugar.h"
#include "toolkit/helpers/layers_and_overlaps.h"
#include "toolkit/helpers/lookups.h"
#include "toolkit/helpers/timing.h"

namespace tumbleyard::Nox {

// Stays outside the unnamed namespace, because the messages tested below must spell the type as
// Nox::Badge.
class Badge : public Component {};

namespace {

using namespace GameplaySugar;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HelpersTest : public WorldTest {
protected:
    // These initialisers read world, which the base class has already constructed by then.
    RandomSource& random = world.Rng();
    Object& root = world.Create("Root");
    Object& child = world.Create("Child", &root);
};

TEST_F(HelpersTest, RoundedDrawsHalveTheEndsWhileListPicksAreEven) {
    const std::vector<size_t> indices{0, 1, 2};
    std::array<int, 3> rounded{};
    std::array<int, 3> even{};
    for (int i = 0; i < 12000; ++i) {
        // The expected counts fit a draw between 0 and 2 that is rounded: only 0 to 0.5 gives 0
        // and only 1.5 to 2 gives 2, while 1 gets the whole unit between. Of 12000 draws that is
        // 3000, 6000 and 3000.
        ++rounded[EnumerableSugar::GetRandomElement(random, indices)];
        ++even[EnumerableExtension::Random(random, indices)];
    }
    for (const size_t i : indices) {
        EXPECT_NEAR(rounded[i], i == 1 ? 6000 : 3000, 200);
        // An even pick gives each index 12000 / 3 = 4000. The standard deviation is about 52 here
        // and 55 at most above, so 200 leaves more than three of them.
        EXPECT_NEAR(even[i], 4000, 200);
    }
    // Halves go to the even neighbour, so 0.5 falls to 0 while 1.5 rises to 2.
    EXPECT_THAT((std::array{DMath::Round(0.5f), DMath::Round(1.5f), DMath::Round(-2.5f)}), ElementsAre(0, 2, -2));

    // The copy keeps the generator's state. Equal bits afterwards show that a pick from a list of
    // one draws nothing.
    RandomSource untouched = random;
    EXPECT_EQ(EnumerableExtension::Random(random, std::vector{7}), 7);
    EXPECT_EQ(random.Bits(), untouched.Bits());
}

TEST_F(HelpersTest, EmptyListsAndEmptyElements) {
    const std::vector<Ref<Object>> gap{nullptr, child};
    std::vector<int> none;
    // A null first element makes the list count as empty although it holds two entries; the number
    // 0 below does not.
    EXPECT_TRUE(EnumerableSugar::IsNullOrEmpty(gap));
    EXPECT_FALSE(EnumerableSugar::IsNullOrEmpty(std::array{0}));
    EXPECT_EQ(EnumerableSugar::IndexOf(gap, &child), 1);
    // Null is not searched for: the answer is -1 even though entry 0 is null.
    EXPECT_EQ(EnumerableSugar::IndexOf(gap, nullptr), -1);
    EXPECT_EQ(EnumerableExtension::RandomOrDefault(random, none), 0);
    EXPECT_THROW(EnumerableExtension::PopLast(none), std::logic_error);
    EXPECT_THAT([&] { EnumerableSugar::GetRandomElement(random, gap); },
                ThrowsMessage<std::exception>(HasSubstr("empty list!")));
    EXPECT_THAT([&] { EnumerableSugar::GetRandomElement(random, std::array<Object*, 1>{}); },
                ThrowsMessage<std::exception>(HasSubstr("empty array!")));
    EXPECT_THAT([&] { EnumerableExtension::Random(random, none); },
                ThrowsMessage<std::out_of_range>("List needs at least one entry to call Random()"));
}

TEST_F(HelpersTest, ShuffleReordersACopy) {
    const std::array numbers{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> shuffled = EnumerableSugar::Shuffle(random, std::span(numbers));
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(numbers));
    EXPECT_NE(EnumerableSugar::Shuffle(random, numbers), numbers);

    int sum = 0;
    // Comparing addresses shows that ForEach hands back the list it was given and not a copy.
    EXPECT_EQ(&EnumerableSugar::ForEach(shuffled, [&](int number) { sum += number; }), &shuffled);
    EXPECT_EQ(sum, 36);
}

TEST_F(HelpersTest, LookupsSearchTheirOwnDirectionAndNameWhatIsMissing) {
    // One badge sits above the child and one below it, with none on the child itself, so each
    // lookup shows by its result which way it searched.
    Badge* upper = &root.Add<Badge>();
    Object& leaf = world.Create("Leaf", &child);
    Badge* lower = &leaf.Add<Badge>();
    EXPECT_EQ(ChildrenGet<Badge>(child), lower);
    EXPECT_EQ(ParentGetRecursive<Badge>(child), upper);
    // The search upwards includes the starting object and lists the nearest badge first.
    EXPECT_THAT(ParentGets<Badge>(lower), ElementsAre(lower, upper));
    EXPECT_THAT(Gets<Badge>(child), ElementsAre());
    EXPECT_FALSE(Is<Badge>(Ref<Object>()));
    EXPECT_THAT([&] { Get<Badge>(child); },
                ThrowsMessage<std::exception>(testing::MatchesRegex("Single NOT found .*Nox::Badge for Child!")));

    leaf.SetActive(false);
    std::vector<Badge*> visited;
    const auto visit = [&](Badge& badge) { visited.push_back(&badge); };
    IfCanGet<Badge>(child, visit);
    IfCanChildrenGet<Badge>(child, visit);
    IfCanFind<Badge>(child, visit);
    Finds<Badge>(child, visit);
    // With the leaf inactive its badge is no longer visited, so the four calls together reach only
    // the root's badge, twice.
    EXPECT_THAT(visited, ElementsAre(upper, upper));

    Important(upper, child);
    NotNull(Ref<Badge>(), child);
    // The extra true makes Get return instead of throwing. Three checks leave two errors, as the
    // first was given a badge that exists.
    Important(Get<Badge>(child, true));
    EXPECT_THAT(log.errors,
                ElementsAre(EndsWith("Nox::Badge not found for Child!"), EndsWith("Nox::Badge not found!")));
    TakeErrors();
}

TEST_F(HelpersTest, DelayedSwitchesCountRealTimeAndDieWithTheirObject) {
    // Scaled time stands still from here, so a delay that still runs out must be counting real
    // time.
    world.Time().SetScale(0);
    EXPECT_THROW(On(nullptr, 2.f), std::invalid_argument);
    // The null entry is passed over and the child is switched off, which gives On something to
    // undo.
    OffAll(std::vector<Ref<Object>>{nullptr, child});
    On(&child, 1.f);
    Reactivate(&root, 2.f);
    Run(1.9f);
    // The child is on in its own right while its parent is still off, hence IsActiveSelf.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(root.IsActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(root.IsActiveSelf());

    int calls = 0;
    // A delay of 0 calls at once and leaves nothing alive. The call delayed by 1 is dropped when
    // the child is destroyed, so the count stays at 1.
    EXPECT_FALSE(AfterCall(&child, 0, [&] { ++calls; }).IsAlive());
    AfterCall(&child, 1, [&] { ++calls; });
    Off(&child, 1.f);
    child.Destroy();
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, LayersFramesAndOverlaps) {
    // Of layers 1 and 3 the higher is returned; the empty mask and the full one both give -1.
    EXPECT_THAT((std::array{ToLayer({}), ToLayer(LayerMask::Of({1, 3})), ToLayer(LayerMask::All())}),
                ElementsAre(-1, 3, -1));
    SetLayerRecursively(&root, 5);
    EXPECT_EQ(child.GetLayer(), 5);

    int due = 0;
    // The frame advances after each check, so nine frames in a row hold three that are due.
    for (int frame = 0; frame < 9; ++frame, RunFrames()) due += IsTimeCountAppropriate(world.Time(), 3);
    EXPECT_EQ(due, 3);

    BoxVolume& probe = Make("components: {BoxVolume: {centre: [0, 1, 0]}}").Get<BoxVolume>();
    BoxVolume& above = Make("components: {BoxVolume: {centre: [0, 3, 0]}}").Get<BoxVolume>();
    EXPECT_THAT(GetOverlaps(probe), ElementsAre(&probe));
    // The boxes differ only in height, yet scaling the probe by 4 along x, with y left at 1, is
    // enough for the overlap to take in the other one.
    probe.GetObject().SetLocalScale({4, 1});
    EXPECT_THAT(GetOverlaps(probe), ElementsAre(&probe, &above));
}

}  // namespace
}  // namespace tumbleyard::Nox
