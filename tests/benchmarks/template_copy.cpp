/*
 * Times the instantiation of a template of 60 objects whose components refer to one another, with
 * the removal of each copy kept out of the time.
 */
#include <benchmark/benchmark.h>

#include "platform/content/fields.h"
#include "support/test_world.h"

namespace tumbleyard {
namespace {

// A component with the fields of a typical one.
struct Limb : Component {
    void Describe(Fields& fields) override {
        fields.Required("joint", joint);
        fields.Optional("label", label);
        fields.Optional("mass", mass);
        fields.Optional("anchor", anchor);
        fields.Optional("tint", tint);
        fields.Optional("outline", outline);
    }

    Ref<Limb> joint;
    std::string label;
    float mass = 1;
    Vec2 anchor;
    Color tint;
    std::vector<Vec2> outline;
};

void CopyTemplateOf60Objects(benchmark::State& state) {
    TestWorld test([](TypeRegistry& types) { types.Add<Limb>(); });
    // The root and the 59 children that the loop adds (i from 1 to 59) make 60 objects, with 1 +
    // 59 * 2 = 119 Limbs.
    std::string yaml = "components: {Limb: {joint: .}}\nchildren:\n";
    for (int i = 1; i < 60; ++i)
        yaml += "  - components: {Limb: {joint: .., outline: [[0, 0], [1, 0], [1, 1]]}, Limb#2: {joint: .}}\n";
    test.content.Define("tree", yaml);
    const Template<> tree = test.content.GetTemplate("tree");
    for (auto _ : state) {
        Object& copy = test.world.Instantiate(tree);
        state.PauseTiming();
        // A frame runs after Destroy, still off the clock, so that copies do not pile up in the
        // world between iterations.
        copy.Destroy();
        test.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf60Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
