#pragma once

#include <array>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "toolkit/helpers/d_math.h"

// Helpers for lists and arrays whose elements may be empty, as a Ref or a pointer can be.
namespace tumbleyard::Nox::EnumerableSugar {

namespace detail {

template <class T>
bool IsEmpty([[maybe_unused]] const T& element) {
    if constexpr (std::is_constructible_v<bool, T> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
        return !element;
    } else {
        return false;
    }
}

}  // namespace detail

template <class Elements, class Action>
Elements ForEach(Elements&& elements, Action action) {
    for (auto&& element : elements) action(element);
    return std::forward<Elements>(elements);
}

// Also true when only the first element is empty.
template <class Elements>
bool IsNullOrEmpty(const Elements& elements) {
    if constexpr (std::is_pointer_v<Elements>) {
        return !elements || IsNullOrEmpty(*elements);
    } else {
        return std::empty(elements) || detail::IsEmpty(*std::begin(elements));
    }
}

// The first and the last element come up half as often as the others.
template <class Elements>
auto GetRandomElement(RandomSource& random, const Elements& elements) {
    if (IsNullOrEmpty(elements)) {
        constexpr bool kIsList = requires {
            elements.capacity();
        };
        throw std::invalid_argument(kIsList ? "You trying to get random element from null or empty list!"
                                            : "You trying to get random element from null or empty array!");
    }
    return elements[static_cast<size_t>(DMath::Random(random, 0, static_cast<int>(std::size(elements)) - 1))];
}

// -1 when there is none. An empty element matches nothing.
template <class Elements, class Item>
int IndexOf(const Elements& elements, const Item& item) {
    int index = 0;
    for (const auto& element : elements) {
        if (!detail::IsEmpty(element) && element == item) return index;
        ++index;
    }
    return -1;
}

template <class Elements>
auto Shuffle(RandomSource& random, const Elements& elements) {
    std::vector shuffled(std::begin(elements), std::end(elements));
    random.Shuffle(shuffled);
    return shuffled;
}

template <class T, size_t Size>
std::array<T, Size> Shuffle(RandomSource& random, std::array<T, Size> elements) {
    random.Shuffle(elements);
    return elements;
}

}  // namespace tumbleyard::Nox::EnumerableSugar
