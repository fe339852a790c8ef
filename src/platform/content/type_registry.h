#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/data_asset.h"
#include "platform/scene/component_type.h"

namespace tumbleyard {

struct Node;

using AssetFactory = std::unique_ptr<DataAsset> (*)();

// Null for a class that cannot be made.
template <class T>
constexpr AssetFactory AssetFactoryOf() {
    if constexpr (std::is_default_constructible_v<T>) {
        return []() { return std::unique_ptr<DataAsset>(new T); };
    } else {
        return nullptr;
    }
}

// The component and data asset classes that content can name.
//
// Content writes the class's own name. Where two modules share a name, a file gets the class of the module whose folder
// it is in, else the platform's; "Module.Class" always works.
class TypeRegistry {
public:
    struct Entry {
        std::string_view name;
        // Empty for a class of the platform.
        std::string_view module;
        const ComponentType* component;
        AssetFactory asset;
    };

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    // Both fail at `where` when the name is unknown, ambiguous or of the other kind.
    const ComponentType& ComponentNamed(std::string_view name, const Node& where) const;
    AssetFactory AssetNamed(std::string_view name, const Node& where) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    template <class T>
    void AddOne() {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            Insert(kTypeName<T>, nullptr, AssetFactoryOf<T>());
        } else {
            Insert(kTypeName<T>, &ComponentTypeOf<T>(), nullptr);
        }
    }
    void Insert(std::string_view typeName, const ComponentType* component, AssetFactory asset);
    const Entry& Named(std::string_view name, bool isComponent, const Node& where) const;

    // Sorted by name.
    std::vector<Entry> _entries;
};

}  // namespace tumbleyard
