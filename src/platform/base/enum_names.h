#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

// The names of the values of an `enum class`, taken from the compiler so that no table can go out of date.
namespace tumbleyard {

// Values from -1 up to this one are looked at. Specialise it for an enumeration with larger ones.
template <class E>
inline constexpr int kLargestEnumValue = 47;

struct EnumEntry {
    int value;
    // Empty for a number that is no value of the enumeration.
    std::string_view name;
};

namespace detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("Value = ") + 8;
    if (signature[start] == '(') return {};
    constexpr std::string_view value = signature.substr(start, signature.find_first_of(";]", start) - start);
    return value.substr(value.rfind(':') + 1);
}

template <class E, int... Index>
constexpr auto ListEnum(std::integer_sequence<int, Index...>) {
    return std::array{EnumEntry{Index - 1, EnumeratorName<static_cast<E>(Index - 1)>()}...};
}

}  // namespace detail

template <class E>
std::span<const EnumEntry> EnumEntries() {
    static constexpr auto kEntries = detail::ListEnum<E>(std::make_integer_sequence<int, kLargestEnumValue<E> + 2>{});
    return kEntries;
}

// Empty when the value has no name.
template <class E>
std::string_view NameOf(E value) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return entry.name;
    return {};
}

}  // namespace tumbleyard
