#include "platform/content/load_context.h"

#include <fmt/core.h>

#include "platform/content/tree_builder.h"
#include "platform/scene/component.h"

namespace tumbleyard {

TreeBuilder& LoadContext::Tree(const Node& path) const {
    if (!_tree) path.Fail("a data asset cannot refer to objects");
    return *_tree;
}

Object& LoadContext::ObjectAt(const Node& path) const {
    const std::string_view steps = std::string_view(path.AsText()).substr(0, path.text.find(':'));
    TreeBuilder& tree = Tree(path);
    Object& start = steps.starts_with('/') ? tree.RootOfFile(*_holder, *path.file) : *_holder;
    Object* found = start.FindChild(steps);
    if (!found) path.Fail(fmt::format("no object at '{}', looking from {}", steps, start.Path()));
    return *found;
}

std::vector<Component*> LoadContext::ComponentsAt(const Node& path) const {
    const Object& object = ObjectAt(path);
    const size_t colon = path.text.find(':');
    if (colon == std::string::npos) return object.FindAll<Component>();
    const std::string key = path.text.substr(colon + 1);
    Component* named = Tree(path).ComponentByKey(object, key);
    if (!named) path.Fail(fmt::format("{} has no component written as {}", object.Path(), key));
    return {named};
}

void LoadContext::RunDeferred() {
    for (const auto& check : std::exchange(_deferred, {})) check();
}

}  // namespace tumbleyard
