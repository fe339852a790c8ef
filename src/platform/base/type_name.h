#pragma once

#include <string_view>

namespace tumbleyard {

// The name of a type as the compiler writes it, namespaces included. The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

// Stands for a type at run time: equal keys mean the same type, and a key points at the type's name.
using TypeKey = const std::string_view*;

template <class T>
inline constexpr std::string_view kTypeName = TypeName<T>();

template <class T>
constexpr TypeKey KeyOf() {
    return &kTypeName<T>;
}

// The name without its namespaces.
constexpr std::string_view ShortName(std::string_view name) {
    const size_t colon = name.substr(0, name.find('<')).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace tumbleyard
