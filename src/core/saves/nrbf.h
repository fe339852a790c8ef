#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/saves/date_time.h"

// The part of the MS-NRBF binary format that the save files use: trees of objects of one library.
namespace tumbleyard::Core {

struct NrbfMember;

// An object in a stream.
struct NrbfObject {
    std::string className;
    std::vector<NrbfMember> members;
};

using NrbfValue = std::variant<bool, int32_t, DateTime, std::vector<int32_t>, NrbfObject>;

// A named value of an object.
struct NrbfMember {
    std::string name;
    NrbfValue value;
};

std::string WriteNrbf(const NrbfObject& root, std::string_view libraryName);

// Throws std::runtime_error for anything but a well-formed tree of the values above; a null member is left out. The
// memory it takes is in proportion to the stream's size, whatever lengths the stream claims.
NrbfObject ReadNrbf(std::string_view stream);

}  // namespace tumbleyard::Core
