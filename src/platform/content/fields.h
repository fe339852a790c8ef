#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/enum_names.h"
#include "platform/content/copy_map.h"
#include "platform/content/data_asset.h"
#include "platform/content/load_context.h"
#include "platform/content/type_registry.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// How a type is read from content: `static void Read(T&, const Node&, LoadContext&)`. A type that can refer into its
// own tree adds `static void Copy(T& to, const T& from, const CopyMap&)`; any other is copied by assignment.
//
// Ready for use: bool, int, float, string, Vec2 and Vec3 (a list, or one number for all), Color ("#rrggbb",
// "#rrggbbaa" or a list), Rect ([left, bottom, right, top]), Layer, LayerMask, any enum class (by name), Ref (a path to
// an object or component, or a data asset), Template, vector, optional, and any record with a Describe.
template <class T>
struct FieldCodec;

template <class T>
void ReadField(T& value, const Node& node, LoadContext& context) {
    FieldCodec<T>::Read(value, node, context);
}

template <class T>
void CopyField(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, copies); }) {
        FieldCodec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

// A FieldCodec with the type taken out.
struct FieldType {
    void (*read)(void* value, const Node&, LoadContext&);
    void (*copy)(void* to, const void* from, const CopyMap&);
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Node& node, LoadContext& context) { ReadField(*static_cast<T*>(value), node, context); },
    [](void* to, const void* from, const CopyMap& copies) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }};

// What a Describe talks to. The same description loads, checks and copies, so it must list the same fields each time.
class Fields {
public:
    using Call = std::function<void(Component&)>;

    template <class T>
    void Required(std::string_view key, T& value) {
        Visit(key, &value, kFieldType<T>, true);
    }
    // Keeps the value it has when content does not give one.
    template <class T>
    void Optional(std::string_view key, T& value) {
        Visit(key, &value, kFieldType<T>, false);
    }

    // A limit on fields listed above it: `fields.Check("capacity", _capacity > 0, "must be at least 1")`.
    virtual void Check(std::string_view /*key*/, bool /*holds*/, std::string_view /*rule*/) {}
    // A limit that follows references, and so is tested only when the whole file has been read.
    template <class Condition>
    void CheckLoaded(std::string_view key, Condition holds, std::string_view rule) {
        if (IsLoading()) Defer(key, std::move(holds), rule);
    }
    virtual bool IsLoading() const { return false; }

    // A component's method that content can call by name (see ContentEvent), with at most one constant argument.
    template <class Target, class Result, class... Argument>
    void Operation(std::string_view name, Result (Target::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        if (!WantsOperation(name, sizeof...(Argument))) return;
        Offer([method, ... argument = ReadArgument<std::decay_t<Argument>>()](Component& target) {
            (static_cast<Target&>(target).*method)(argument...);
        });
    }

protected:
    ~Fields() = default;

private:
    virtual void Visit(std::string_view key, void* value, const FieldType& type, bool required) = 0;
    virtual void Defer(std::string_view /*key*/, std::function<bool()> /*holds*/, std::string_view /*rule*/) {}
    virtual bool WantsOperation(std::string_view /*name*/, size_t /*argumentCount*/) { return false; }
    virtual void VisitArgument(void* /*value*/, const FieldType& /*type*/) {}
    virtual void Offer(Call /*call*/) {}

    template <class T>
    T ReadArgument() {
        T value{};
        VisitArgument(&value, kFieldType<T>);
        return value;
    }
};

// Anything with a Describe, by reference.
class Described {
public:
    template <class T>
    requires requires(T& target, Fields& fields) { target.Describe(fields); }
    Described(T& target)
        : _target(&target), _describe([](void* it, Fields& fields) { static_cast<T*>(it)->Describe(fields); }) {}

    void operator()(Fields& fields) const { _describe(_target, fields); }

private:
    void* _target;
    void (*_describe)(void*, Fields&);
};

// Sets the target's fields from a map. A key that is neither a field nor `ownKey`, which the caller reads, is an error.
void ReadRecord(Described target, const Node& node, LoadContext& context, std::string_view ownKey = {});
void CopyRecord(Described to, Described from, const CopyMap& copies);

}  // namespace tumbleyard

#include "platform/content/field_codecs.h"
