#pragma once

#include <unordered_map>
#include <vector>

#include "platform/content/load_context.h"

namespace tumbleyard {

// Turns an expanded template or scene file into a tree of objects: all objects first, so that fields can refer to any.
class TreeBuilder {
public:
    explicit TreeBuilder(World& world) : _world(world), _context(world, this) {}

    Object& Build(const Node& file);
    // Tests the limits that follow references.
    void RunDeferred() { _context.RunDeferred(); }

    // Where the "/" paths of a file start, seen from one of the objects it made.
    Object& RootOfFile(Object& object, const std::string& file) const;
    // Null when the object has no component written under that key.
    Component* ComponentByKey(const Object& object, std::string_view key) const;

private:
    void Shape(Object& object, const Node& node);
    void SetProperty(Object& object, const Node::Entry& entry);
    void ReadComponents(Object& object);

    World& _world;
    LoadContext _context;
    std::unordered_map<const Object*, const Node*> _sources;
};

}  // namespace tumbleyard
