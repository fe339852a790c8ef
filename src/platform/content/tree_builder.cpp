#include "platform/content/tree_builder.h"

#include <fmt/core.h>

#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/scene/hierarchy.h"

namespace tumbleyard {
namespace {

// Without a name of its own, an object is called after the file it comes from.
std::string NameOfFile(const std::string& id) {
    return id.substr(id.rfind('/') + 1);
}

std::string DefaultName(const Node& node) {
    const Node* origins = node.Find("from");
    return origins ? NameOfFile(origins->items.back()->text) : "Object";
}

template <class T>
T Read(const Node& node, LoadContext& context) {
    T value{};
    ReadField(value, node, context);
    return value;
}

}  // namespace

Object& TreeBuilder::Build(const Node& file) {
    Object& root = _world.Objects().CreateTemplateRoot(NameOfFile(*file.file));
    Shape(root, file);
    ReadComponents(root);
    return root;
}

void TreeBuilder::Shape(Object& object, const Node& node) {
    _sources[&object] = &node;
    for (const Node::Entry& entry : node.AsMap()) SetProperty(object, entry);
    const Node* children = node.Find("children");
    if (!children) return;
    for (const Node::Pointer& childNode : children->items) {
        Object& child = _world.Objects().CreateAsleep(DefaultName(*childNode), &object);
        child.SetLayer(object.GetLayer());
        Shape(child, *childNode);
    }
}

void TreeBuilder::SetProperty(Object& object, const Node::Entry& entry) {
    const Node& value = *entry.value;
    if (entry.key == "name") {
        object.SetName(value.AsText());
    } else if (entry.key == "at") {
        object.SetLocalPosition3(Read<Vec3>(value, _context));
    } else if (entry.key == "rotation") {
        object.SetLocalAngles(value.IsList() ? Read<Vec3>(value, _context) : Vec3{0, 0, value.AsFloat()});
    } else if (entry.key == "scale") {
        object.SetLocalScale(Read<Vec2>(value, _context));
    } else if (entry.key == "layer") {
        object.SetLayer(Read<Layer>(value, _context));
    } else if (entry.key == "tag") {
        object.SetTag(value.AsText());
    } else if (entry.key == "active") {
        object.SetActive(value.AsBool());
    } else if (entry.key == "components") {
        for (const Node::Entry& component : value.entries) {
            const std::string_view className = std::string_view(component.key).substr(0, component.key.find('#'));
            const Node where{.file = component.value->file, .line = component.line};
            object.Attach(_world.Get<Content>().Types().ComponentNamed(className, where));
        }
    } else if (entry.key != "from" && entry.key != "children") {
        Node::FailAt(entry, fmt::format("unknown key '{}'; an object has name, from, at, rotation, scale, layer, tag, "
                                        "active, components and children",
                                        entry.key));
    }
}

void TreeBuilder::ReadComponents(Object& object) {
    if (const Node* components = _sources.at(&object)->Find("components")) {
        _context.SetHolder(&object);
        for (size_t i = 0; i < components->entries.size(); ++i) {
            const Node& fields = *components->entries[i].value;
            Component& component = *object.Components()[i];
            ReadRecord(component, fields, _context, "enabled");
            if (const Node* enabled = fields.Find("enabled")) component.SetEnabled(enabled->AsBool());
        }
    }
    for (Object* child : object.Children()) ReadComponents(*child);
}

Object& TreeBuilder::RootOfFile(Object& object, const std::string& file) const {
    if (const Node* origins = _sources.at(&object)->Find("from"))
        for (const Node::Pointer& origin : origins->items)
            if (origin->text == file) return object;
    return object.Parent() ? RootOfFile(*object.Parent(), file) : object;
}

Component* TreeBuilder::ComponentByKey(const Object& object, std::string_view key) const {
    const Node* components = _sources.at(&object)->Find("components");
    for (size_t i = 0; components && i < components->entries.size(); ++i)
        if (components->entries[i].key == key) return object.Components()[i].get();
    return nullptr;
}

}  // namespace tumbleyard
