/*
 * Finds or makes the instance for a type and injects objects and whole trees. While Build runs the
 * installers, `_binding` is set and injections only queue up, because bindings may still be
 * missing. Build then makes the bound instances, empties the queue, runs the delayed actions and
 * wakes the trees, in that order. Afterwards injections and copies are handled at once, and
 * StartUp runs the start-up steps.
 */
#include "platform/inject/container.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/inject/installer.h"
#include "platform/scene/hierarchy.h"

namespace tumbleyard {
namespace {

void InjectComponent(Component& component, Resolver& resolver) {
    if (const auto inject = component.GetType().inject) Guarded(&component, [&] { inject(component, resolver); });
}

void ListInjectable(const Object& object, std::vector<Ref<Component>>& list) {
    for (const auto& component : object.Components())
        if (component->GetType().inject) list.emplace_back(component.get());
    for (const Object* child : object.Children()) ListInjectable(*child, list);
}

// Listed first, because a Construct may change the tree.
std::vector<Ref<Component>> InjectableIn(const Object& root) {
    std::vector<Ref<Component>> list;
    ListInjectable(root, list);
    return list;
}

// Components that a Construct adds on the way are not in the list, and are not injected here.
void InjectAll(const Object& root, Resolver& resolver) {
    for (Component* component : InjectableIn(root))
        if (component) InjectComponent(*component, resolver);
}

// Looks through all the trees before returning, so a second Context is noticed wherever it is.
// Without one, the list is empty.
std::vector<Ref<Installer>> InstallersAmong(const std::vector<Object*>& roots) {
    const Context* context = nullptr;
    for (const Object* root : roots) {
        for (const Context* found : root->FindAllInChildren<Context>(Among::All)) {
            if (context) throw std::logic_error("A second Context at " + found->Whereabouts());
            context = found;
        }
    }
    return context ? context->Installers() : std::vector<Ref<Installer>>{};
}

}  // namespace

void Resolver::ThrowUnbound(TypeKey type) {
    throw std::logic_error(fmt::format("Nothing is bound to {}", ShortName(*type)));
}

// Puts the extras ahead of the container for one injection. It only views the caller's list, so it
// must not outlive that call. Instances the container makes meanwhile do not see the extras, as
// they resolve from the container itself.
class Container::WithExtras final : public Resolver {
public:
    WithExtras(Container& container, std::initializer_list<Extra> extras) : _container(container), _extras(extras) {}

    void* Lookup(TypeKey type) override {
        for (const Extra& extra : _extras)
            if (extra.type == type) return const_cast<void*>(extra.value);
        return _container.Lookup(type);
    }

private:
    Container& _container;
    std::span<const Extra> _extras;
};

Container::Container(World& world, Container* parent) : _world(world), _parent(parent) {}

Container::~Container() {
    // A later instance may still use an earlier one while it goes.
    while (!_owned.empty()) _owned.pop_back();
}

// The returned reference survives later insertions, because each binding has its own allocation.
Container::Binding& Container::Insert(TypeKey type, std::function<void(Binding&)> create) {
    for (const auto& binding : _bindings)
        if (binding->type == type) throw std::logic_error(fmt::format("{} is bound twice", ShortName(*type)));
    return *_bindings.emplace_back(new Binding{.type = type, .create = std::move(create)});
}

void Container::UnbindAll() {
    _bindings.clear();
}

// A binding here hides one of the same type in the parent. Asking for Container gives the one that
// was asked, not its parent.
void* Container::Lookup(TypeKey type) {
    if (type == KeyOf<Container>()) return this;
    if (type == KeyOf<World>()) return &_world;
    for (const auto& binding : _bindings)
        if (binding->type == type) return InstanceOf(*binding);
    return _parent ? _parent->Lookup(type) : _world.FindSystem(type);
}

void* Container::InstanceOf(Binding& binding) {
    if (!binding.instance) {
        // An interface's binding is passed a second time when two classes inject each other, which is fine.
        if (++binding.attempts > 2)
            throw std::logic_error(fmt::format(
                "{} cannot be constructed: it failed before, or its constructor needs it", ShortName(*binding.type)));
        // For a BindNew class this sets the instance before injecting it, so two classes whose
        // Constructs need each other both resolve. Needing each other in constructors leaves no
        // instance to hand out, and the third attempt throws.
        binding.create(binding);
    }
    if (binding.life && !binding.life->IsAlive())
        throw std::logic_error(fmt::format("The bound {} has been destroyed", ShortName(*binding.type)));
    // An instance still waiting in the queue is injected before it is handed out. Identity is the
    // whole object's address, so this works through any of its interfaces.
    for (size_t i = 0; !_binding && i < _queued.size(); ++i)
        if (_queued[i].identity == binding.identity) RunQueued(i);
    return binding.instance;
}

void Container::Queue(const void* identity, const Tracked* culprit, std::function<void()> inject) {
    // Entries stay listed after they have run, so an object queued twice during a build is
    // injected once.
    for (const Queued& queued : _queued)
        if (queued.identity == identity) return;
    if (_binding || !_queued.empty()) {
        _queued.push_back({identity, culprit, std::move(inject)});
    } else {
        Guarded(culprit, inject);
    }
}

void Container::QueueComponent(Component& component) {
    Queue(IdentityOf(component), nullptr, [this, target = Ref(&component)] {
        if (target) InjectComponent(*target, *this);
    });
}

void Container::RunQueued(size_t index) {
    // Taking the function out first lets it run only once, even if the injection asks for its own
    // object again.
    if (const auto inject = std::exchange(_queued[index].inject, {})) Guarded(_queued[index].culprit, inject);
}

void Container::AfterInjection(std::function<void()> action) {
    if (_binding) {
        _afterInjection.push_back(std::move(action));
    } else {
        action();
    }
}

void Container::InjectTree(Object& root) {
    InjectAll(root, *this);
}

Object& Container::InstantiateWith(const Object& original, const Placement& placement,
                                   std::initializer_list<Extra> extras) {
    Object& copy = _world.Objects().CopyAsleep(original, placement);
    if (_binding) {
        _sleeping.push_back(copy);
        return copy;
    }
    WithExtras resolver(*this, extras);
    InjectAll(copy, resolver);
    _world.Objects().Wake(copy);
    return copy;
}

void Container::Build(std::vector<Object*> roots) {
    _sleeping.assign(roots.begin(), roots.end());
    _binding = true;
    Guarded(nullptr, [&] {
        for (const Ref<Installer>& installer : InstallersAmong(roots)) {
            // On record as injected, so that it is not injected again with its tree.
            _queued.push_back({IdentityOf(*installer), nullptr, {}});
            InjectComponent(*installer, *this);
            Guarded(installer, [&] { installer->InstallBindings(*this); });
        }
    });
    // `_binding` is still set, so this only fills the queue and runs no Construct that could
    // change `_sleeping` during the loop.
    for (const Object* tree : _sleeping)
        if (tree)
            for (Component* component : InjectableIn(*tree)) QueueComponent(*component);
    _binding = false;

    // Loops by index, here and over the queue, because injected code may add entries while they
    // run.
    for (size_t i = 0; i < _bindings.size(); ++i) Guarded(nullptr, [&] { InstanceOf(*_bindings[i]); });
    for (size_t i = 0; i < _queued.size(); ++i) RunQueued(i);
    // Emptied before the delayed actions, so that whatever they queue is injected at once.
    _queued.clear();
    for (const auto& action : std::exchange(_afterInjection, {})) Guarded(nullptr, action);

    std::erase(_sleeping, nullptr);
    roots.assign(_sleeping.begin(), _sleeping.end());
    _sleeping.clear();
    _world.Objects().Wake(roots);
}

void Container::StartUp() {
    // Taking the list first means that a second call does not repeat these steps.
    for (const auto& find : std::exchange(_startUps, {})) {
        IStartUp* step = nullptr;
        // Finding a step may construct it; if that fails, `step` stays null and Initialize is not
        // called.
        Guarded(nullptr, [&] { step = find(); });
        if (step) Guarded(AsTracked(step), [&] { step->Initialize(); });
    }
}

}  // namespace tumbleyard
