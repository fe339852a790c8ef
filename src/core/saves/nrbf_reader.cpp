/*
 * Turns the bytes of a stream into one tree of objects, in two passes. Reader takes numbers and
 * texts from its Cursor in strict stream order and files each object or array under its id until
 * the end record. Then, from the root's id on, it moves each definition out of that map and into
 * the member that refers to it. A break of the format throws, so a caller gets a whole tree or
 * none.
 */
#include <map>
#include <optional>
#include <stdexcept>

#include "core/saves/nrbf.h"
#include "core/saves/nrbf_codes.h"

namespace tumbleyard::Core {
namespace {

// Bounds the recursion of both Define and Link, so that a stream cannot use up the call stack. The
// root is at depth 0; depth 8 still passes and depth 9 throws.
constexpr int kMaxDepth = 8;
// Checked before the list of member types is allocated, so a huge claimed count costs no memory.
constexpr int32_t kMaxMembers = 64;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Takes the format's numbers and texts off the front of some bytes, and never reads past their end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    size_t Left() const { return _rest.size(); }

    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The size must be at
    // most 8, the bytes that the result can hold.
    uint64_t LittleEndian(size_t size) {
        const std::string_view bytes = Take(size);
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
        return value;
    }

    int32_t Int32() { return static_cast<int32_t>(LittleEndian(4)); }

    template <class Enum>
    Enum Code() {
        // A number without a name is still a valid value of these one-byte enums, so checking it
        // is left to the caller.
        return static_cast<Enum>(LittleEndian(1));
    }

    // The length comes first, seven bits a byte, in at most five bytes.
    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift < 35, "The length of a text does not end");
            const uint64_t byte = LittleEndian(1);
            // For AC 02, the first byte gives 0x2C = 44 and the second 2 << 7 = 256, together 300.
            // 0x02 is below 0x80, so it is the last.
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

private:
    std::string_view Take(size_t size) {
        // This has to come first: substr would quietly return fewer bytes, and remove_prefix past
        // the end is undefined.
        Require(size <= _rest.size(), "The stream ends too soon");
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    // A view of the caller's bytes, which must outlive the cursor and every text taken from it.
    std::string_view _rest;
};

// Reads every definition first, because a member may refer to a later one, and then links them into a tree.
class Reader {
public:
    explicit Reader(std::string_view stream) : _in(stream) {}

    NrbfObject Read() {
        Require(_in.Code<NrbfRecordType>() == NrbfRecordType::SerializedStreamHeader, "The header is missing");
        const int32_t rootId = _in.Int32();
        _in.Int32();  // The id of the headers, which only remote calls have.
        // The operands of && run from left to right, so the major version is read before the minor
        // one, as the stream has them.
        Require(_in.Int32() == kNrbfMajorVersion && _in.Int32() == kNrbfMinorVersion, "Unknown format version");

        for (auto type = NextRecord(); type != NrbfRecordType::MessageEnd; type = NextRecord()) Define(type, 0);

        NrbfValue root = Link(rootId, 0);
        Require(std::holds_alternative<NrbfObject>(root), "The root is not an object");
        return std::get<NrbfObject>(std::move(root));
    }

private:
    struct Definition {
        NrbfValue value;
        // The members that stand for another definition: their position and its id.
        std::vector<std::pair<size_t, int32_t>> references;
    };

    struct MemberType {
        // Points into the stream; ReadObject copies it for the member that it keeps.
        std::string_view name;
        NrbfBinaryType binary{};
        NrbfPrimitiveType primitive{};
    };

    // A library may be declared before any record; the class names alone tell the records apart.
    NrbfRecordType NextRecord() {
        auto type = _in.Code<NrbfRecordType>();
        for (; type == NrbfRecordType::BinaryLibrary; type = _in.Code<NrbfRecordType>()) {
            _in.Int32();
            _in.Text();
        }
        return type;
    }

    int32_t Define(NrbfRecordType type, int depth) {
        Require(depth <= kMaxDepth, "Objects are nested too deeply");
        const bool isArray = type == NrbfRecordType::ArraySinglePrimitive;
        Require(isArray || type == NrbfRecordType::ClassWithMembersAndTypes, "Unknown record type");
        const int32_t id = _in.Int32();
        // Definitions nested in the body enter the map before the one that holds them. If one of
        // them has its holder's id, it is the holder's emplace that fails.
        Definition definition = isArray ? ReadArray() : ReadObject(depth);
        Require(_definitions.emplace(id, std::move(definition)).second, "An id is defined twice");
        return id;
    }

    Definition ReadArray() {
        // A negative length turns into a huge one, -1 into 4294967295, and so fails the check
        // against the bytes left.
        const auto length = static_cast<uint32_t>(_in.Int32());
        Require(_in.Code<NrbfPrimitiveType>() == NrbfPrimitiveType::Int32, "Unknown array type");
        // Runs before the allocation, and divides because a product could overflow. With 10 bytes
        // left, at most 2 items pass.
        Require(length <= _in.Left() / sizeof(int32_t), "An array is longer than the stream");
        std::vector<int32_t> items(length);
        for (int32_t& item : items) item = _in.Int32();
        return {.value = std::move(items)};
    }

    Definition ReadObject(int depth) {
        NrbfObject object{.className = std::string(_in.Text())};
        Definition definition;
        for (const MemberType& type : ReadMemberTypes()) {
            if (type.binary == NrbfBinaryType::Primitive) {
                object.members.push_back({std::string(type.name), ReadPrimitive(type.primitive)});
            } else if (const std::optional<int32_t> id = ReadReference(depth)) {
                // The size before the push is the position of the member about to be added. Its
                // value is a placeholder, the variant's first alternative, until Link replaces it.
                definition.references.emplace_back(object.members.size(), *id);
                object.members.push_back({std::string(type.name)});
            }
        }
        definition.value = std::move(object);
        return definition;
    }

    std::vector<MemberType> ReadMemberTypes() {
        const int32_t count = _in.Int32();
        Require(count >= 0 && count <= kMaxMembers, "An object has too many members");
        std::vector<MemberType> types(static_cast<size_t>(count));
        // Names, kinds and type details stand in three separate runs, so each needs its own pass
        // over the members.
        for (MemberType& type : types) type.name = _in.Text();
        for (MemberType& type : types) type.binary = _in.Code<NrbfBinaryType>();
        for (MemberType& type : types) {
            if (type.binary == NrbfBinaryType::Class) {
                _in.Text();   // The member's class and
                _in.Int32();  // its library, which its own definition repeats.
            } else {
                Require(type.binary == NrbfBinaryType::Primitive || type.binary == NrbfBinaryType::PrimitiveArray,
                        "Unknown member type");
                type.primitive = _in.Code<NrbfPrimitiveType>();
            }
        }
        _in.Int32();  // The object's library.
        return types;
    }

    NrbfValue ReadPrimitive(NrbfPrimitiveType type) {
        if (type == NrbfPrimitiveType::Boolean) return _in.LittleEndian(1) != 0;
        if (type == NrbfPrimitiveType::Int32) return _in.Int32();
        Require(type == NrbfPrimitiveType::DateTime, "Unknown primitive type");
        // Without the two zone bits the number cannot be negative, so only the upper limit needs a
        // check.
        const auto ticks = static_cast<int64_t>(_in.LittleEndian(8) & kNrbfTicksMask);
        Require(ticks <= DateTime::kMaxTicks, "A date is out of range");
        return DateTime{ticks};
    }

    // Gives none for a null. A definition written in place is filed at once and its id returned,
    // so the caller treats it just like a reference.
    std::optional<int32_t> ReadReference(int depth) {
        const NrbfRecordType type = NextRecord();
        if (type == NrbfRecordType::ObjectNull) return std::nullopt;
        return type == NrbfRecordType::MemberReference ? _in.Int32() : Define(type, depth + 1);
    }

    // Each definition is used up, so a cycle or a shared object cannot make the tree larger than the stream.
    NrbfValue Link(int32_t id, int depth) {
        Require(depth <= kMaxDepth, "Objects are nested too deeply");
        // The extracted node keeps the definition alive while the recursion takes out others. A
        // second reference to the same id throws below, as an unknown id does.
        auto node = _definitions.extract(id);
        Require(!node.empty(), "A reference leads nowhere");
        Definition& definition = node.mapped();
        for (const auto& [position, target] : definition.references) {
            // The get cannot fail, because only ReadObject fills in references.
            std::get<NrbfObject>(definition.value).members[position].value = Link(target, depth + 1);
        }
        return std::move(definition.value);
    }

    Cursor _in;
    // Filled by Define and emptied by Link; what the root does not lead to is dropped with the
    // reader.
    std::map<int32_t, Definition> _definitions;
};

}  // namespace

NrbfObject ReadNrbf(std::string_view stream) {
    return Reader(stream).Read();
}

}  // namespace tumbleyard::Core
