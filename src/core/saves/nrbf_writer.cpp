/*
 * Turns a tree of objects into the bytes of a stream, gathered in one string. A definition holds
 * plain values in place, but for an object or array it writes only a reference with a fresh id and
 * queues a pointer to the target. The loop in Write defines the queued targets in turn, which may
 * queue more. The pointers lead into the caller's tree, so it must stay unchanged until Write
 * returns. Write moves the bytes out at the end, so each writer serves one call.
 */
#include <queue>

#include "core/saves/nrbf.h"
#include "core/saves/nrbf_codes.h"

namespace tumbleyard::Core {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

// Writes the root and then, breadth first, every object and array that a member refers to.
class Writer {
public:
    std::string Write(const NrbfObject& root, std::string_view libraryName) {
        Code(NrbfRecordType::SerializedStreamHeader);
        for (const int32_t field : {kRootId, kNoHeaders, kNrbfMajorVersion, kNrbfMinorVersion}) Value(field);
        Code(NrbfRecordType::BinaryLibrary);
        Value(kLibraryId);
        Text(libraryName);

        Definition(kRootId, root);
        for (; !_referred.empty(); _referred.pop()) {
            // Definition may push to the queue while this reference is in use. The queue's deque
            // keeps references valid on a push, and the pop comes only after the visit.
            const Referred& next = _referred.front();
            std::visit([&](const auto* target) { Definition(next.id, *target); }, next.target);
        }
        Code(NrbfRecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    using Array = std::vector<int32_t>;

    struct Referred {
        int32_t id;
        std::variant<const NrbfObject*, const Array*> target;
    };

    void Definition(int32_t id, const NrbfObject& object) {
        Code(NrbfRecordType::ClassWithMembersAndTypes);
        Value(id);
        Text(object.className);
        Value(static_cast<int32_t>(object.members.size()));
        // Every pass must go through the members in the same order, because a reader matches
        // names, kinds, details and values by position alone.
        for (const NrbfMember& member : object.members) Text(member.name);
        for (const NrbfMember& member : object.members) Code(BinaryTypeOf(member.value));
        for (const NrbfMember& member : object.members) TypeDetail(member.value);
        Value(kLibraryId);
        for (const NrbfMember& member : object.members) {
            std::visit([this](const auto& value) { Value(value); }, member.value);
        }
    }

    void Definition(int32_t id, const Array& array) {
        Code(NrbfRecordType::ArraySinglePrimitive);
        Value(id);
        Value(static_cast<int32_t>(array.size()));
        Code(NrbfPrimitiveType::Int32);
        for (const int32_t item : array) Value(item);
    }

    static NrbfBinaryType BinaryTypeOf(const NrbfValue& value) {
        if (std::holds_alternative<NrbfObject>(value)) return NrbfBinaryType::Class;
        return std::holds_alternative<Array>(value) ? NrbfBinaryType::PrimitiveArray : NrbfBinaryType::Primitive;
    }

    void TypeDetail(const NrbfValue& value) {
        if (const auto* object = std::get_if<NrbfObject>(&value)) {
            Text(object->className);
            Value(kLibraryId);
        } else if (std::holds_alternative<bool>(value)) {
            Code(NrbfPrimitiveType::Boolean);
        } else if (std::holds_alternative<DateTime>(value)) {
            Code(NrbfPrimitiveType::DateTime);
        } else {
            // Numbers and arrays of numbers both end here; the kind written earlier tells them
            // apart.
            Code(NrbfPrimitiveType::Int32);
        }
    }

    void Value(bool value) { LittleEndian(value, 1); }
    void Value(int32_t value) { LittleEndian(static_cast<uint32_t>(value), 4); }
    // The ticks must lie between 0 and 2^62 - 1, or they would mix with the zone bits.
    void Value(DateTime value) { LittleEndian(static_cast<uint64_t>(value.Ticks) | kNrbfLocalZone, 8); }
    void Value(const Array& array) { Reference({++_lastId, &array}); }
    void Value(const NrbfObject& object) { Reference({++_lastId, &object}); }

    void Reference(Referred referred) {
        Code(NrbfRecordType::MemberReference);
        Value(referred.id);
        _referred.push(referred);
    }

    // The length comes first, seven bits a byte.
    void Text(std::string_view text) {
        size_t length = text.size();
        // A length of 300 gives AC and then 02: only the low byte of 300 | 0x80 is written, and
        // 300 >> 7 = 2 ends the loop.
        for (; length >= 0x80; length >>= 7) LittleEndian(length | 0x80, 1);
        LittleEndian(length, 1);
        _bytes += text;
    }

    void Code(auto code) { LittleEndian(static_cast<uint8_t>(code), 1); }

    void LittleEndian(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) _bytes += static_cast<char>(value >> (8 * i));
    }

    std::string _bytes;
    std::queue<Referred> _referred;
    // Starts at the library's id, so the first object or array below the root gets 3.
    int32_t _lastId = kLibraryId;
};

}  // namespace

std::string WriteNrbf(const NrbfObject& root, std::string_view libraryName) {
    return Writer().Write(root, libraryName);
}

}  // namespace tumbleyard::Core
