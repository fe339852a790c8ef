/*
 * Builds objects from YAML text defined in memory and checks what comes out, from inheritance and
 * references to error messages. Probe and Stats stand for game types: their Describe methods tie
 * field names in the text to members, and the fixture registers both before defining the robot
 * that several tests build on. Text is first defined under an id, then spawned, nested in other
 * text or merely checked. References are the recurring concern, since a path has to lead to the
 * object of the right copy.
 */
#include "platform/content/content_event.h"
#include "platform/content/fields.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

// Content spells the second value very-angry, while error messages list it as VeryAngry.
enum class Mood { Calm, VeryAngry };

// Health has to be stated or inherited, while speed keeps its initial value of 1 when left out.
struct Stats : DataAsset {
    void Describe(Fields& fields) override {
        fields.Required("health", health);
        fields.Optional("speed", speed);
    }
    int health = 0;
    float speed = 1;
};

struct Probe : Component {
    struct Link {
        void Describe(Fields& fields) { fields.Required("to", to); }
        Ref<Probe> to;
    };

    void Describe(Fields& fields) override {
        fields.Optional("size", size);
        // The check comes after the field is read, so it judges the value from the content and not
        // the initial 1.
        fields.Check("size", size > 0, "must be positive");
        fields.Optional("mood", mood);
        fields.Optional("target", target);
        fields.Optional("links", links);
        fields.Optional("stats", stats);
        fields.Optional("spawns", spawns);
        fields.Optional("onPoke", onPoke);
        // This rule follows a reference to another Probe, so it has to wait until references are
        // resolved. Checking it here would dereference an unset link. An empty list passes without
        // being indexed.
        fields.CheckLoaded(
            "links", [this] { return links.empty() || links[0].to->size < 100; }, "is too big");
        // Registering the method under a name is what lets an event in content call it with a
        // value.
        fields.Operation("Grow", &Probe::Grow);
    }
    void Grow(int amount) { size += amount; }

    int size = 1;
    Mood mood = Mood::Calm;
    Ref<Object> target;
    std::vector<Link> links;
    Ref<Stats> stats;
    Template<Probe> spawns;
    ContentEvent<> onPoke;
};

struct ContentFiles : WorldTest {
    // The types are handed to the base class, so they are registered before the constructor's body
    // defines content that names them. In the robot, a leading slash starts at the root of the
    // robot itself, even when it is nested in a larger tree.
    ContentFiles() : WorldTest([](TypeRegistry& types) { types.Add<Probe, Stats>(); }) {
        content.Define("robot", R"(
name: Robot
components: {Probe: {size: 2, mood: very-angry, target: Arm/Hand}}
children:
  - name: Arm
    children:
      - {name: Hand, at: [1, 0], components: {Probe: {target: /Tail, links: [{to: /}]}}}
  - {name: Tail}
)");
    }
};

TEST_F(ContentFiles, VariantsAndNestedTemplatesStateOnlyWhatDiffers) {
    // Right overrides parts of the robot by path: Arm/Hand and Tail are existing children to
    // change or remove, while Hat is new. The name after # adds a second Probe beside the first,
    // and the same suffix lets a reference pick it.
    Object& pair = Make(R"(
layer: UI
children:
  - {name: Left, from: robot}
  - name: Right
    from: robot
    components: {Probe: {size: 5}, Probe#spare: {enabled: false, links: [{to: "/Right:Probe#spare"}]}}
    children:
      - {name: Arm/Hand, at: [3, 0], components: {Probe: remove}}
      - {name: Tail, remove: true}
      - {name: Hat}
)");
    EXPECT_EQ(At("Left/Arm/Hand").Get<Probe>().target, &At("Left/Tail"));
    EXPECT_EQ(At("Left/Arm/Hand").GetLayer(), pair.GetLayer());

    const auto probes = At("Right").FindAll<Probe>();
    // Right has its own Probe and the spare one. The Probe on its Hand was removed, but the Hand
    // stays and still serves as the target of the first.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->size, 5);
    EXPECT_EQ(probes[0]->mood, Mood::VeryAngry);
    EXPECT_TRUE(Near(probes[0]->target->Position(), {3, 0}));
    EXPECT_FALSE(probes[0]->target->Find<Probe>());
    EXPECT_FALSE(probes[1]->IsEnabled());
    EXPECT_EQ(probes[1]->links[0].to, probes[1]);
    EXPECT_FALSE(At("Right").FindChild("Tail"));
    EXPECT_TRUE(At("Right").FindChild("Hat"));
}

TEST_F(ContentFiles, CopyOfALiveTreeRemapsOnlyItsInnerReferences) {
    Object& original = Spawn("robot");
    Object& outsider = world.Create("Outsider");
    original.Get<Probe>().target = outsider;
    original.Get<Probe>().size = 9;

    // The copy is placed under the very tree it is made from. Its Hand is 1 unit to the right of
    // its root, hence (5, 4).
    Object& copy = world.Instantiate(original, {.parent = &original, .position = Vec2{4, 4}});
    EXPECT_EQ(copy.Get<Probe>().size, 9);
    EXPECT_EQ(copy.Get<Probe>().target, &outsider);
    EXPECT_EQ(copy.FindChild("Arm/Hand")->Get<Probe>().links[0].to, &copy.Get<Probe>());
    EXPECT_TRUE(Near(copy.FindChild("Arm/Hand")->Position(), {5, 4}));
}

TEST_F(ContentFiles, AssetsAreSharedAndBoundEventsFollowTheCopy) {
    content.Define("strong", "{asset: Stats, health: 10, speed: 3}");
    content.Define("stronger", "{from: strong, health: 20}");
    content.Define("poker", R"(
components:
  Probe: {stats: stronger, onPoke: [{target: Other, call: Grow, with: 4}, {target: Other, call: SetActive, with: false}]}
children: [{name: Other, components: {Probe: {stats: {health: 1}}}}]
)");
    Probe& poked = Spawn("poker").Get<Probe>();
    Probe& spared = Spawn("poker").Get<Probe>();
    poked.onPoke.Raise();

    EXPECT_EQ(poked.stats, spared.stats);
    EXPECT_EQ(poked.stats->health, 20);
    EXPECT_EQ(poked.stats->speed, 3);
    // Only the raised copy's own child grows, from 1 to 1 + 4 = 5. The event then switches that
    // child off.
    EXPECT_EQ(poked.GetObject().FindChild("Other")->Get<Probe>().size, 5);
    EXPECT_FALSE(poked.GetObject().FindChild("Other")->IsActive());
    EXPECT_EQ(spared.GetObject().FindChild("Other")->Get<Probe>().size, 1);
}

TEST_F(ContentFiles, BrokenOnesAreReportedWithFileAndLine) {
    content.Define("plain", "name: Plain");
    const std::pair<std::string, std::string> cases[] = {
        {"at: [1, 2}", "not valid YAML"},
        {"name: Again", "'name' is given twice"},
        {"colour: red", "unknown key 'colour'"},
        {"at: [1, up]", "expected a number, found 'up'"},
        {"layer: Nowhere", "expected a layer"},
        {"components: {Gizmo: {}}", "unknown component 'Gizmo'"},
        {"components: {Probe: {sise: 1}}", "unknown field 'sise'"},
        {"components: {Probe: {size: 0}}", "'size' must be positive"},
        {"components: {Probe: {size: 100, links: [{to: .}]}}", "'links' is too big"},
        {"components: {Probe: {mood: glad}}", "one of Calm, VeryAngry, found 'glad'"},
        {"components: {Probe: {links: [{}]}}", "'to' is required"},
        {"components: {Probe: {target: Ghost}}", "no object at 'Ghost'"},
        {"components: {Probe: {stats: nowhere}}", "no data asset 'nowhere'"},
        {"components: {Probe: {stats: plain}}", "plain.yaml:1: expected a data asset"},
        {"components: {Probe: {spawns: plain}}", "expected a Probe at 'plain'"},
        {"components: {Probe: {onPoke: Shrink}}", "no operation 'Shrink'"},
        {"children: [{from: robot, children: [{name: Arm/Foot}]}]", "no child 'Arm/Foot'"},
        {"from: nowhere", "no file 'nowhere'"},
        {"children: [{from: SELF}]", "includes itself"},
    };
    int number = 0;
    // The pair is copied because the text may be edited: SELF becomes the id just made, which
    // gives a file that includes itself.
    for (auto [line, expected] : cases) {
        const std::string id = "broken" + std::to_string(++number);
        if (const size_t self = line.find("SELF"); self != std::string::npos) line.replace(self, 4, id);
        Guarded(nullptr, [&, yaml = "name: Broken\n" + line] {
            content.Define(id, yaml);
            content.Check(id);
        });
        const std::string error = TakeErrors();
        EXPECT_TRUE(Mentions(error, expected));
        EXPECT_TRUE(error.starts_with(id + ".yaml:2: ") || error.starts_with(expected)) << error;
    }
}

}  // namespace
}  // namespace tumbleyard
