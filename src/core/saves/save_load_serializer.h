#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumbleyard::Core {

// Writes and reads a GameData or a SettingsData as an encrypted MS-NRBF file. Failures go to the log only.
class SaveLoadSerializer {
public:
    // A failed write leaves the old file as it was.
    template <class T>
    void Save(const T& data, std::string_view encryptKey, std::string_view encryptIV,
              const std::string& filePath) const;

    // None when the file cannot be read as a T.
    template <class T>
    std::optional<T> Load(std::string_view encryptKey, std::string_view encryptIV, const std::string& filePath) const;
};

}  // namespace tumbleyard::Core
