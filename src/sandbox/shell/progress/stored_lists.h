#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/preferences.h"

namespace tumbleyard::Sandbox {

// Lists as JSON objects whose one member is Items. Reading throws when the text is malformed.
namespace JsonExtension {

template <class T>
std::string ToJson(const std::vector<T>& items) {
    return nlohmann::json{{"Items", items}}.dump();
}

template <class T>
std::vector<T> FromJson(const std::string& text) {
    return nlohmann::json::parse(text).at("Items").get<std::vector<T>>();
}

}  // namespace JsonExtension

// Such lists, kept under a key of the preferences.
namespace FileExtension {

template <class T>
void SaveList(Preferences& preferences, std::string_view key, const std::vector<T>& items) {
    preferences.SetString(key, JsonExtension::ToJson(items));
}

// Empty when nothing is stored.
template <class T>
std::vector<T> LoadList(const Preferences& preferences, std::string_view key) {
    return preferences.HasKey(key) ? JsonExtension::FromJson<T>(preferences.GetString(key)) : std::vector<T>{};
}

}  // namespace FileExtension

}  // namespace tumbleyard::Sandbox
