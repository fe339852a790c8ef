#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/tracked.h"

namespace tumbleyard {

// Integers and texts by key, kept in preferences.json in the data folder.
class Preferences : public Tracked {
public:
    // A damaged or unreadable file is logged as a warning, counts as empty and is kept as preferences.json.damaged.
    explicit Preferences(const std::string& dataFolder);
    // Saves what has not been saved.
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    // The fallback also stands in for a value of the other kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Changes reach the disk at Save, and when the app pauses or quits.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    // A failure is logged as an error and leaves the old file whole; the changes are kept for the next try.
    bool Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void SetAsideDamaged() const;

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasUnsavedChanges = false;
};

}  // namespace tumbleyard
