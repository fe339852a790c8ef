/*
 * Picks from a vector, and differs in what an empty one does: two of the helpers throw, and the
 * third gives a default value.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/base/random.h"

// Takes an element from a list: the last, or one at even odds.
namespace tumbleyard::Nox::EnumerableExtension {

template <class T>
T PopLast(std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("An empty list has no last element");
    // Moved out before pop_back(), which destroys the element.
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
T Random(RandomSource& random, const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    // A single entry is returned without a draw, so the random sequence does not advance.
    return list.size() == 1 ? list.front() : random.Pick(list);
}

template <class T>
T RandomOrDefault(RandomSource& random, const std::vector<T>& list) {
    return list.empty() ? T{} : Random(random, list);
}

}  // namespace tumbleyard::Nox::EnumerableExtension
