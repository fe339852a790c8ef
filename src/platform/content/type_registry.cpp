#include "platform/content/type_registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/content/node.h"

namespace tumbleyard {
namespace {

// The innermost namespace: "Core" for "tumbleyard::Core::SceneLoader".
std::string_view ModuleOf(std::string_view typeName) {
    std::string_view scope = typeName.substr(0, typeName.size() - ShortName(typeName).size());
    if (scope.ends_with("::")) scope.remove_suffix(2);
    return scope == "tumbleyard" ? std::string_view{} : ShortName(scope);
}

// How well a module fits a file: the deeper its folder in the file's path the better, then the platform, then 0.
size_t Fit(std::string_view module, const std::string& file) {
    if (module.empty()) return 1;
    std::string folder = "/";
    for (const unsigned char letter : module) folder += static_cast<char>(std::tolower(letter));
    const size_t at = ('/' + file).rfind(folder + '/');
    return at == std::string::npos ? 0 : at + 2;
}

bool ByName(const TypeRegistry::Entry& a, const TypeRegistry::Entry& b) {
    return a.name < b.name;
}

}  // namespace

void TypeRegistry::Insert(std::string_view typeName, const ComponentType* component, AssetFactory asset) {
    const Entry entry{ShortName(typeName), ModuleOf(typeName), component, asset};
    const auto [first, last] = std::equal_range(_entries.begin(), _entries.end(), entry, ByName);
    if (std::any_of(first, last, [&](const Entry& other) { return other.module == entry.module; }))
        throw std::logic_error(fmt::format("{} is registered twice", typeName));
    _entries.insert(last, entry);
}

const TypeRegistry::Entry& TypeRegistry::Named(std::string_view name, bool isComponent, const Node& where) const {
    const size_t dot = name.rfind('.');
    const bool qualified = dot != std::string_view::npos;
    const Entry wanted{qualified ? name.substr(dot + 1) : name, qualified ? name.substr(0, dot) : "", nullptr, nullptr};
    const auto [first, last] = std::equal_range(_entries.begin(), _entries.end(), wanted, ByName);

    std::vector<const Entry*> matches;
    for (auto entry = first; entry != last; ++entry)
        if ((entry->component != nullptr) == isComponent && (!qualified || entry->module == wanted.module))
            matches.push_back(&*entry);
    if (matches.empty())
        where.Fail(fmt::format("unknown {} '{}'", isComponent ? "component" : "data asset class", name));
    const auto fit = [&](const Entry* entry) { return Fit(entry->module, *where.file); };
    const Entry* best = *std::ranges::max_element(matches, {}, fit);
    if (matches.size() > 1 && fit(best) == 0)
        where.Fail(fmt::format("several modules have a {0}; say which, as in {1}.{0}", name, best->module));
    return *best;
}

const ComponentType& TypeRegistry::ComponentNamed(std::string_view name, const Node& where) const {
    return *Named(name, true, where).component;
}

AssetFactory TypeRegistry::AssetNamed(std::string_view name, const Node& where) const {
    return Named(name, false, where).asset;
}

}  // namespace tumbleyard
