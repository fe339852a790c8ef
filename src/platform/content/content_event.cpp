/*
 * Binds operations named in content to their targets while a file loads, and runs them later. An
 * operation is found by passing OperationFinder through a component's Describe, which offers a
 * function with its constant argument already read. That function takes its component as a
 * parameter, so each call is stored as a target and a function, and a copied object can reuse the
 * function with a remapped target.
 */
#include "platform/content/content_event.h"

#include <fmt/core.h>

#include "platform/content/content.h"
#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

// Asks a component's Describe for one operation.
class OperationFinder final : public Fields {
public:
    explicit OperationFinder(std::string_view name, const Node* argument = nullptr, LoadContext* context = nullptr)
        : _name(name), _argument(argument), _context(context) {}

    // Empty when the component has no such operation.
    Call FindIn(Component& component) {
        component.Describe(*this);
        // Emptied on return because CallOperation uses one finder for several components:
        // otherwise a component without the operation would seem to have the previous one's.
        return std::exchange(_found, {});
    }

private:
    void Visit(std::string_view, void*, const FieldType&, bool) override {}
    bool WantsOperation(std::string_view name, size_t argumentCount) override {
        return name == _name && argumentCount == (_argument ? 1 : 0);
    }
    // Reached only after WantsOperation has accepted one argument, so _argument is not null.
    // Whoever passes an argument must pass a context too.
    void VisitArgument(void* value, const FieldType& type) override { type.read(value, *_argument, *_context); }
    void Offer(Call call) override { _found = std::move(call); }

    std::string_view _name;
    const Node* _argument;
    LoadContext* _context;
    Call _found;
};

// Types are compared by address, so a component of a derived type does not count. The search runs
// at each call, not at load.
void CallOnFirstOfClass(World& world, const ComponentType& type, const Fields::Call& operation) {
    for (Component* component : world.FindAll<Component>())
        if (&component->GetType() == &type) return operation(*component);
    throw std::logic_error(fmt::format("There is no active {} to call", ShortName(type.name)));
}

}  // namespace

void BoundCalls::Invoke() const {
    for (const Call& call : _calls)
        if (call.target) call.run(*call.target);
}

void BoundCalls::Read(const Node& node, LoadContext& context) {
    _calls.clear();
    // A word or a map gives one call, a list one for each item, and null leaves nothing bound.
    if (!node.IsList() && !node.IsNull()) _calls.push_back(ReadCall(node, context));
    for (const Node::Pointer& item : node.items) _calls.push_back(ReadCall(*item, context));
}

BoundCalls::Call BoundCalls::ReadCall(const Node& node, LoadContext& context) {
    // A bare word such as `Close` has no parts, so the word is the operation's name, there is no
    // argument, and the target is the object itself.
    const auto part = [&](std::string_view key) { return node.IsMap() ? node.Find(key) : nullptr; };
    for (const Node::Entry& entry : node.entries)
        if (entry.key != "target" && entry.key != "class" && entry.key != "call" && entry.key != "with")
            Node::FailAt(entry, fmt::format("unknown field '{}'; expected target, class, call or with", entry.key));
    const std::string& name = (part("call") ? *part("call") : node).AsText();
    const Node* argument = part("with");
    const Node ownObject{.kind = Node::Kind::Scalar, .file = node.file, .line = node.line, .text = "."};
    const Node& path = part("target") ? *part("target") : ownObject;
    OperationFinder finder(name, argument, &context);

    if (const Node* className = part("class")) {
        World& world = context.GetWorld();
        const ComponentType& type = world.Get<Content>().Types().ComponentNamed(className->AsText(), *className);
        // The created instance is described just to find the operation; it is not the one called.
        // The target is the object that holds the entry, so the call is skipped once that object
        // is gone.
        if (auto operation = finder.FindIn(*type.create()))
            return {&context.ObjectAt(ownObject),
                    [&world, &type, operation](Tracked&) { CallOnFirstOfClass(world, type, operation); }};
    } else if (name == "SetActive" && argument) {
        // SetActive is a method of Object, not of a component, so the finder is not used. The
        // argument is read now, and a bad value fails at load.
        return {&context.ObjectAt(path),
                [active = argument->AsBool()](Tracked& target) { static_cast<Object&>(target).SetActive(active); }};
    } else {
        for (Component* component : context.ComponentsAt(path))
            if (auto operation = finder.FindIn(*component))
                return {component, [operation](Tracked& target) { operation(static_cast<Component&>(target)); }};
    }
    node.Fail(fmt::format("the target has no operation '{}' {} an argument", name, argument ? "with" : "without"));
}

void BoundCalls::CopyFrom(const BoundCalls& original, const CopyMap& copies) {
    _calls = original._calls;
    for (Call& call : _calls) call.target = copies.Remap(call.target);
}

bool CallOperation(Object& object, std::string_view name) {
    bool called = false;
    OperationFinder finder(name);
    // By index, as an operation may add or remove components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (const auto operation = finder.FindIn(component)) {
            operation(component);
            called = true;
        }
    }
    return called;
}

}  // namespace tumbleyard
