#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/inject/resolver.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// Something bound that the container starts: after its scene has woken and before any Start, in binding order.
class IStartUp {
public:
    virtual ~IStartUp() = default;
    virtual void Initialize() = 0;
};

// Holds one instance for each bound type and hands them to `Construct` methods and constructors.
//
// A type that is not bound here is looked for in the parent, then among the world's systems. The World and the
// Container itself can be asked for too.
class Container final : public Tracked, public Resolver {
public:
    Container(World& world, Container* parent);
    ~Container() override;

    World& GetWorld() const { return _world; }

    // Binds an instance under its own class and under the interfaces named: `Bind<IService>(*_radio)`.
    template <class... Interfaces, class T>
    T& Bind(T& instance) {
        return BindAs<T, Interfaces...>(instance);
    }
    // Binds an instance only under the types named.
    template <class... Contracts, class T>
    T& BindAs(T& instance) {
        (Insert(KeyOf<Contracts>(), {}).Set(static_cast<Contracts*>(&instance), instance), ...);
        if constexpr (std::is_base_of_v<IStartUp, T>) _startUps.push_back([&instance] { return &instance; });
        return instance;
    }
    // Binds a class that the container constructs and injects once all bindings are made. The constructor takes its
    // collaborators by reference.
    template <class T, class... Interfaces>
    void BindNew() {
        Insert(KeyOf<T>(), [this](Binding& binding) {
            T& made = Own(std::shared_ptr<T>(New<T>()));
            binding.Set(&made, made);
            tumbleyard::Inject(made, *this);
        });
        (Insert(KeyOf<Interfaces>(),
                [this](Binding& binding) { binding.Set(static_cast<Interfaces*>(&Resolve<T>()), Resolve<T>()); }),
         ...);
        if constexpr (std::is_base_of_v<IStartUp, T>) _startUps.push_back([this] { return &Resolve<T>(); });
    }
    // Makes an instance that lives as long as the container, without binding it.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        return Own(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // Injects the instance once all bindings are made, and before it is handed to anyone else.
    template <class T>
    void QueueForInject(T& instance) {
        if constexpr (std::is_base_of_v<Component, T>) {
            QueueComponent(instance);
        } else {
            Queue(IdentityOf(instance), AsTracked(&instance),
                  [this, &instance] { tumbleyard::Inject(instance, *this); });
        }
    }
    // Runs when the container's instances and its scene are injected, before the scene wakes.
    void AfterInjection(std::function<void()> action);
    // Forgets all bindings; the instances stay alive.
    void UnbindAll();

    // A copy whose components are all injected before it wakes. `extras` are handed out by type, ahead of the
    // bindings. A copy made while installers are still binding is injected and woken with the scene, without extras.
    template <class... Extras>
    Object& Instantiate(const Object& original, const Placement& placement = {}, Extras&&... extras) {
        return InstantiateWith(original, placement, {Extra{KeyOf<std::remove_cvref_t<Extras>>(), &extras}...});
    }
    template <class T, class... Extras>
    T& Instantiate(const Template<T>& original, const Placement& placement = {}, Extras&&... extras) {
        return Template<T>::PartOf(Instantiate(original.Root(), placement, extras...));
    }
    // Injects every component of a tree, inactive ones too.
    void InjectTree(Object& root);

    // Runs the installers of the Context among these sleeping trees, injects everything and wakes it.
    void Build(std::vector<Object*> roots);
    // The initialisation step: see IStartUp.
    void StartUp();

    void* Lookup(TypeKey type) override;

private:
    struct Binding {
        template <class T>
        void Set(void* contract, const T& whole) {
            instance = contract;
            identity = IdentityOf(whole);
            if (const Tracked* tracked = AsTracked(&whole)) life = tracked->Life();
        }

        TypeKey type;
        std::function<void(Binding&)> create;
        void* instance = nullptr;
        const void* identity = nullptr;
        std::optional<Lifetime> life;
        int attempts = 0;
    };
    struct Queued {
        const void* identity;
        const Tracked* culprit;
        std::function<void()> inject;
    };
    struct Extra {
        TypeKey type;
        const void* value;
    };
    class WithExtras;

    // Turns into whatever a constructor of Self asks for.
    template <class Self>
    struct Collaborator {
        template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Self>) operator T&() const { return container->Resolve<T>(); }
        Container* container;
    };

    template <class T, class... Found>
    T* New(Found... found) {
        if constexpr (std::is_constructible_v<T, Found...>) {
            return new T(found...);
        } else {
            static_assert(sizeof...(Found) < 12, "The constructor must take its collaborators by reference");
            return New<T>(found..., Collaborator<T>{this});
        }
    }
    template <class T>
    T& Own(std::shared_ptr<T> instance) {
        _owned.push_back(instance);
        return *instance;
    }
    template <class T>
    static const void* IdentityOf(const T& instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(&instance);
        } else {
            return &instance;
        }
    }

    Binding& Insert(TypeKey type, std::function<void(Binding&)> create);
    void* InstanceOf(Binding& binding);
    void Queue(const void* identity, const Tracked* culprit, std::function<void()> inject);
    void QueueComponent(Component& component);
    void RunQueued(size_t index);
    Object& InstantiateWith(const Object& original, const Placement& placement, std::initializer_list<Extra> extras);

    World& _world;
    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<std::function<IStartUp*()>> _startUps;
    std::vector<Queued> _queued;
    std::vector<std::function<void()>> _afterInjection;
    std::vector<Ref<Object>> _sleeping;
    std::vector<std::shared_ptr<void>> _owned;
    bool _binding = false;
};

}  // namespace tumbleyard
