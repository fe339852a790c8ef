#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/math.h"
#include "platform/base/random.h"

namespace tumbleyard::Core {

namespace ArrayExtension {

// Throws for an empty array.
template <class Array>
auto& GetRandomItem(Array& array, RandomSource& random) {
    return random.Pick(array);
}

}  // namespace ArrayExtension

namespace DataExtensions {

inline float SqrMagnitudeTo(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

// These two work on any record that the JSON library can convert.
template <class T>
std::string ToJson(const T& record) {
    return nlohmann::json(record).dump();
}

template <class T>
T ToDeserialized(const std::string& json) {
    return nlohmann::json::parse(json).get<T>();
}

}  // namespace DataExtensions

}  // namespace tumbleyard::Core
