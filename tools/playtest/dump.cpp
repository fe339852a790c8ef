/*
 * Writes the world's active objects as JSON, building the layout by hand and leaving only the
 * strings to the JSON library. One Sight serves the whole dump and supplies the objects, their
 * rectangles and their texts.
 */
#include "playtest/dump.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/scenes.h"
#include "playtest/sight.h"

namespace tumbleyard::Playtest {
namespace {

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced, as the library would otherwise throw on it.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The fewest digits that still tell one float from the next.
std::string Pair(Vec2 point) {
    // JSON has no way to write infinity or NaN.
    return IsFinite(point) ? fmt::format("{}, {}", point.x, point.y) : "null, null";
}

std::string Describe(const Object& object, const Sight& sight) {
    std::vector<std::string> components;
    for (const auto& component : object.Components())
        components.push_back(Quoted(ShortName(component->GetType().name)));

    // The object's closing brace waits until the return, so that rect and text can follow for
    // those objects that have them.
    std::string line = fmt::format(R"({{"path": {}, "components": [{}], "position": [{}])", Quoted(object.Path()),
                                   fmt::join(components, ", "), Pair(object.Position()));
    if (const auto rect = sight.RectOf(object)) {
        line +=
            fmt::format(R"(, "rect": [{}, {}])", Pair(sight.Flipped({rect->min.x, rect->max.y})), Pair(rect->Size()));
    }
    if (const std::string* text = sight.TextOf(object)) line += R"(, "text": )" + Quoted(*text);
    return line + "}";
}

}  // namespace

std::string DumpObjects(World& world) {
    const Sight sight(world);
    std::vector<std::string> lines;
    for (const Object* object : sight.ActiveObjects()) lines.push_back(Describe(*object, sight));
    return fmt::format("{{\"scene\": {}, \"objects\": [\n{}\n]}}\n", Quoted(world.Get<Scenes>().ActiveName()),
                       fmt::join(lines, ",\n"));
}

}  // namespace tumbleyard::Playtest
