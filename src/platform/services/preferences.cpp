/*
 * Keeps settings in a map that is loaded once from a JSON file and written back as a whole by
 * Save. The getters read just the map, while changes to it set a flag that tells Save, which the
 * destructor also calls, whether there is anything to write.
 */
#include "platform/services/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/services/files.h"

namespace tumbleyard {

Preferences::Preferences(const std::string& dataFolder) : _path(dataFolder + "/preferences.json") {
    std::error_code ignored;
    if (!std::filesystem::exists(_path, ignored)) return;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so takes the damaged path below.
    const auto stored = nlohmann::json::parse(ReadFile(_path).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        SetAsideDamaged();
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Values of other kinds, such as true or 1.5, are skipped, so the next write drops them
        // from the file.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

Preferences::~Preferences() {
    Save();
}

// Without the move, the next write to the same path would replace the damaged file. A failed
// rename is only logged.
void Preferences::SetAsideDamaged() const {
    Log::Warning(_path + " is damaged; starting with no preferences");
    std::error_code error;
    std::filesystem::rename(_path, _path + ".damaged", error);
    if (error) Log::Warning("Cannot keep it aside: " + error.message());
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // Variants are equal only when they hold the same kind, so replacing 1 with "1" is a change,
    // while setting 1 over 1 causes no write.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasUnsavedChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _hasUnsavedChanges = true;
}

bool Preferences::Save() {
    if (!_hasUnsavedChanges) return true;
    try {
        auto stored = nlohmann::json::object();
        for (const auto& entry : _values) {
            std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
        }
        WriteFileSafely(_path, stored.dump(2) + "\n");
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to save preferences: ") + error.what());
        return false;
    }
    // Reached only when the write did not throw; after a failure the flag stays set, so the next
    // Save does not return early.
    _hasUnsavedChanges = false;
    return true;
}

}  // namespace tumbleyard
