#pragma once

#include <cstdint>

// The numbers of the MS-NRBF format that its reader and its writer share.
namespace tumbleyard::Core {

enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class NrbfBinaryType : uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };

enum class NrbfPrimitiveType : uint8_t { Boolean = 1, Int32 = 8, DateTime = 13 };

constexpr int32_t kNrbfMajorVersion = 1;
constexpr int32_t kNrbfMinorVersion = 0;

// A date's ticks take its low 62 bits; the top two say which zone it is in.
constexpr uint64_t kNrbfTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kNrbfLocalZone = uint64_t{2} << 62;

}  // namespace tumbleyard::Core
