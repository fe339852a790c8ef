/*
 * Supplies the FieldCodec of each type that a Describe can list, chosen by a ReadValue overload,
 * by being an enum, by having a Describe, or by being one of the templates such as vector or Ref.
 * Wrappers go back through ReadField and CopyField for their contents, so types nest freely, as in
 * a vector of optional records. A codec without a Copy is copied by assignment; those that may
 * hold references into a tree pass the CopyMap down until a Ref remaps itself.
 */
#pragma once

// The field types that every Describe can use. Included through fields.h.
#include "platform/content/fields.h"

namespace tumbleyard {

namespace detail {

void ReadValue(bool& value, const Node& node, LoadContext& context);
void ReadValue(int& value, const Node& node, LoadContext& context);
void ReadValue(float& value, const Node& node, LoadContext& context);
void ReadValue(std::string& value, const Node& node, LoadContext& context);
void ReadValue(Vec2& value, const Node& node, LoadContext& context);
void ReadValue(Vec3& value, const Node& node, LoadContext& context);
void ReadValue(Color& value, const Node& node, LoadContext& context);
void ReadValue(Rect& value, const Node& node, LoadContext& context);
void ReadValue(Layer& value, const Node& node, LoadContext& context);
void ReadValue(LayerMask& value, const Node& node, LoadContext& context);
int ReadEnum(std::span<const EnumEntry> entries, const Node& node);
// `create` makes the asset when it is written in place without `asset:`; it is null for an abstract class.
DataAsset& ReadAsset(const Node& node, LoadContext& context, AssetFactory create);
TemplateFile& ReadTemplate(const Node& node, LoadContext& context, std::string_view rootType,
                           bool (*fits)(const Object&));
[[noreturn]] void FailNotA(const Node& node, std::string_view typeName);

}  // namespace detail

// The qualified call finds just the overloads declared above this point, so a new one must be
// added there. Each takes a non-const reference, so the type must match without conversion: having
// one for float does not cover double.
template <class T>
requires requires(T& value, const Node& node, LoadContext& context) {
    detail::ReadValue(value, node, context);
}
struct FieldCodec<T> {
    static void Read(T& value, const Node& node, LoadContext& context) { detail::ReadValue(value, node, context); }
};

// Case and dashes do not matter: `top-left` names TopLeft.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(E& value, const Node& node, LoadContext&) {
        value = static_cast<E>(detail::ReadEnum(EnumEntries<E>(), node));
    }
};

// A type with both a Describe and a ReadValue overload would match two specializations and fail to
// compile.
template <class Record>
requires requires(Record& record, Fields& fields) {
    record.Describe(fields);
}
struct FieldCodec<Record> {
    static void Read(Record& value, const Node& node, LoadContext& context) { ReadRecord(value, node, context); }
    static void Copy(Record& to, const Record& from, const CopyMap& copies) {
        // Describe is not const because it also loads; a copy only reads the original through it.
        CopyRecord(to, const_cast<Record&>(from), copies);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, LoadContext& context) {
        // The old elements are dropped, not merged: each new one starts from its defaults. The
        // full size is set first, so elements do not move while they are read.
        list = std::vector<T>(node.AsList().size());
        for (size_t i = 0; i < list.size(); ++i) ReadField(list[i], *node.items[i], context);
    }
    // Copied one by one, as assigning the whole vector would leave references inside the elements
    // pointing into the original tree.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i) CopyField(to[i], from[i], copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    // An explicit null clears a default value, while a missing key never gets here and keeps it.
    static void Read(std::optional<T>& value, const Node& node, LoadContext& context) {
        value.reset();
        if (!node.IsNull()) ReadField(value.emplace(), node, context);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, copies);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& reference, const Node& node, LoadContext& context) {
        reference = node.IsNull() ? nullptr : Find(node, context);
        // Null is a valid way to refer to nothing; a node that names something of another type is
        // an error.
        if (!reference && !node.IsNull()) detail::FailNotA(node, kTypeName<T>);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) { to = copies.Remap(from); }

private:
    static T* Find(const Node& node, LoadContext& context) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            return &context.ObjectAt(node);
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            return dynamic_cast<T*>(&detail::ReadAsset(node, context, AssetFactoryOf<std::remove_const_t<T>>()));
        } else {
            // The first component that is a T wins, and T may be a base class.
            for (Component* component : context.ComponentsAt(node))
                if (T* match = dynamic_cast<T*>(component)) return match;
            return nullptr;
        }
    }
};

template <class T>
struct FieldCodec<Template<T>> {
    // There is no Copy because a Template refers to a file, not into the tree being copied.
    static void Read(Template<T>& value, const Node& node, LoadContext& context) {
        // Any root fits a Template<Object>; for another T the root must have one. The lambda
        // captures nothing, so it converts to the function pointer that ReadTemplate takes.
        constexpr auto kFits = [](const Object& root) { return std::is_same_v<T, Object> || root.Find<T>(); };
        value = Template<T>(node.IsNull() ? nullptr : &detail::ReadTemplate(node, context, kTypeName<T>, kFits));
    }
};

}  // namespace tumbleyard
