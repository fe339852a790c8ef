#pragma once

#include <functional>
#include <vector>

#include "platform/content/node.h"

namespace tumbleyard {

class Component;
class DataAsset;
class Object;
class TreeBuilder;
class World;

// What a field needs besides its own YAML value in order to be read.
class LoadContext {
public:
    explicit LoadContext(World& world, TreeBuilder* tree = nullptr) : _world(world), _tree(tree) {}

    // For finding the system that owns a kind of resource.
    World& GetWorld() const { return _world; }
    // The object whose component is being read; null in a data asset.
    Object* Holder() const { return _holder; }
    void SetHolder(Object* holder) { _holder = holder; }

    // A path starts at the holder ("Label", "../Body/Head", "."), or with "/" at the root of the file it is written in.
    Object& ObjectAt(const Node& path) const;
    // The object's components; a path that ends in ":Key" gives only the one written under that key.
    std::vector<Component*> ComponentsAt(const Node& path) const;

    // Runs once every field of the file has been read.
    void Defer(std::function<void()> check) { _deferred.push_back(std::move(check)); }
    void RunDeferred();

private:
    TreeBuilder& Tree(const Node& path) const;

    World& _world;
    TreeBuilder* _tree;
    Object* _holder = nullptr;
    std::vector<std::function<void()>> _deferred;
};

}  // namespace tumbleyard
