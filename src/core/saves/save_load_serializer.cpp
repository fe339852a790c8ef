/*
 * Saves a record as an encrypted file and loads it back. Save goes from the record to an
 * NrbfObject tree, to bytes, to encrypted bytes; Load takes the same steps backwards. ToStored and
 * FromStored follow a record's VisitMembers and call themselves for the records inside it, so that
 * list decides what is stored and under which name. A standard exception from any step ends in a
 * log entry, and Load then returns none.
 */
#include "core/saves/save_load_serializer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/saves/nrbf.h"
#include "core/saves/records.h"
#include "platform/base/log.h"
#include "platform/services/cipher.h"
#include "platform/services/files.h"

namespace tumbleyard::Core {
namespace {

constexpr std::string_view kLibraryName = "Core";
// About a hundred times what a real save takes.
constexpr uintmax_t kMaxFileSize = uintmax_t{64} * 1024;

// The overloads with this constraint win over the plain templates, so a record is converted member
// by member.
template <class T>
concept SavedRecord = requires {
    T::kStoredName;
};

template <class T>
T ToStored(T value) {
    return value;
}

std::vector<int32_t> ToStored(const std::set<LinkLockType>& locks) {
    std::vector<int32_t> numbers;
    numbers.reserve(locks.size());
    // The set runs in rising order, so Box and Zombie are stored as 1, 9.
    for (const LinkLockType lock : locks) numbers.push_back(static_cast<int32_t>(lock));
    return numbers;
}

template <SavedRecord T>
NrbfObject ToStored(T record) {
    NrbfObject object{.className = std::string(T::kStoredName)};
    T::VisitMembers(record, [&](const char* name, const auto& member) {
        object.members.push_back({name, ToStored(member)});
    });
    return object;
}

// Each of these throws when the stored value is of another kind.
template <class T>
void FromStored(const NrbfValue& stored, T& value) {
    value = std::get<T>(stored);
}

void FromStored(const NrbfValue& stored, std::set<LinkLockType>& locks) {
    // Adds to what the set holds, so it relies on the record having been reset first. Repeated
    // numbers merge into one.
    for (const int32_t number : std::get<std::vector<int32_t>>(stored)) locks.insert(static_cast<LinkLockType>(number));
}

template <SavedRecord T>
void FromStored(const NrbfValue& stored, T& record) {
    const auto& object = std::get<NrbfObject>(stored);
    if (object.className != T::kStoredName) throw std::runtime_error("The file holds another kind of record");
    record.SetDefault();
    T::VisitMembers(record, [&](const char* name, auto& member) {
        // Members are matched by name, so their order in the file does not matter and unknown
        // names are skipped.
        for (const NrbfMember& candidate : object.members) {
            if (candidate.name == name) FromStored(candidate.value, member);
        }
    });
}

}  // namespace

template <class T>
void SaveLoadSerializer::Save(const T& data, std::string_view encryptKey, std::string_view encryptIV,
                              const std::string& filePath) const {
    try {
        WriteFileSafely(filePath, Cipher(encryptKey, encryptIV).Encrypt(WriteNrbf(ToStored(data), kLibraryName)));
    } catch (const std::exception&) {
        Log::Error("Failed to save data!");
    }
}

template <class T>
std::optional<T> SaveLoadSerializer::Load(std::string_view encryptKey, std::string_view encryptIV,
                                          const std::string& filePath) const {
    try {
        // file_size throws for a missing file, which thus ends in the warning too. Exactly 65536
        // bytes still pass.
        if (std::filesystem::file_size(filePath) > kMaxFileSize) throw std::runtime_error("Too large to be a save");
        T record;
        FromStored(ReadNrbf(Cipher(encryptKey, encryptIV).Decrypt(ReadFile(filePath).value_or(""))), record);
        return record;
    } catch (const std::exception&) {
        Log::Warning("Failed to load data!");
        return std::nullopt;
    }
}

// The template bodies are visible only here, so another record type needs its own pair of
// instantiations to link.
template void SaveLoadSerializer::Save(const GameData&, std::string_view, std::string_view, const std::string&) const;
template void SaveLoadSerializer::Save(const SettingsData&, std::string_view, std::string_view,
                                       const std::string&) const;
template std::optional<GameData> SaveLoadSerializer::Load(std::string_view, std::string_view, const std::string&) const;
template std::optional<SettingsData> SaveLoadSerializer::Load(std::string_view, std::string_view,
                                                              const std::string&) const;

}  // namespace tumbleyard::Core
