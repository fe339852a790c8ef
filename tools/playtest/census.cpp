/*
 * Counts the active components whose class, or one of its bases, has a given name. Both the wanted
 * name and the compiler's type names are brought into one dotted form and compared by their
 * endings, while IsKindOf climbs the base classes. When the count is zero, the type registry
 * decides whether that is an answer or an unknown name.
 */
#include "playtest/census.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <typeindex>

#include "platform/content/content.h"
#include "playtest/player.h"

namespace tumbleyard::Playtest {
namespace {

// ".tumbleyard.Hailburst.Bullet"
std::string Dotted(std::string_view written) {
    // The leading dot makes an ending match whole names only: ".Bullet" ends
    // ".tumbleyard.Hailburst.Bullet" but not ".FastBullet". Template arguments are cut off first.
    std::string name = "." + std::string(written.substr(0, written.find('<')));
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string DottedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it. It returns null on
    // failure, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> written(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return Dotted(written ? written.get() : type.name());
}

// The language cannot list a class's bases, but the type information that dynamic_cast works from does.
bool IsKindOf(const std::type_info& type, const std::string& name) {
    if (DottedName(type).ends_with(name)) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsKindOf(*single->__base_type, name);
    }
    // A class without bases is neither of the two kinds, so the climb ends there with false.
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // The ABI declares the bases as an array of one; __base_count tells how many there really are.
    return several && std::ranges::any_of(std::span(several->__base_info + 0, several->__base_count),
                                          [&](const auto& base) { return IsKindOf(*base.__base_type, name); });
}

}  // namespace

int CountActive(World& world, const std::string& className) {
    const std::string name = Dotted(className);
    std::map<std::type_index, bool> verdicts;
    int count = 0;
    for (const Component* component : world.FindAll<Component>()) {
        const auto [verdict, isNew] = verdicts.try_emplace(typeid(*component));
        // Each concrete type is judged once per call, however many components share it.
        if (isNew) verdict->second = IsKindOf(typeid(*component), name);
        if (verdict->second && component->IsActiveAndEnabled()) ++count;
    }
    const auto fits = [&](const TypeRegistry::Entry& entry) {
        return entry.component && IsKindOf(*entry.component->info, name);
    };
    if (count == 0 && std::ranges::none_of(world.Get<Content>().Types().Entries(), fits)) {
        throw Failure("there is no component class " + className);
    }
    return count;
}

}  // namespace tumbleyard::Playtest
