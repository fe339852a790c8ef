#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/inject/container.h"

namespace tumbleyard {

// Reuses injected copies of a template whose root carries a T, and makes more when all are in use.
//
// The four steps hide and show the item unless a derived pool overrides them.
template <class T>
class MemoryPool : public Tracked {
public:
    using Item = T;

    // Makes the first items, under a new root object of the given name.
    void Fill(Container& container, Template<T> original, int count, std::string groupName) {
        _container = container;
        _original = original;
        _group = container.GetWorld().Create(std::move(groupName));
        for (int i = 0; i < count; ++i) Grow();
    }

    T& Spawn() {
        std::erase(_idle, nullptr);
        if (_idle.empty()) Grow();
        T& item = *_idle.back();
        _idle.pop_back();
        OnSpawned(item);
        return item;
    }
    // Throws for an item that is already back.
    void Despawn(T& item) {
        if (std::find(_idle.begin(), _idle.end(), &item) != _idle.end())
            throw std::logic_error(item.Whereabouts() + " was returned to its pool twice");
        _idle.push_back(item);
        OnDespawned(item);
    }
    // Destroys the items that are not in use.
    void Clear() {
        for (T* item : std::exchange(_idle, {}))
            if (item) OnDestroyed(*item);
    }

protected:
    virtual void OnCreated(T& item) { item.GetObject().SetActive(false); }
    virtual void OnSpawned(T& item) { item.GetObject().SetActive(true); }
    virtual void OnDespawned(T& item) { item.GetObject().SetActive(false); }
    virtual void OnDestroyed(T& item) { item.GetObject().Destroy(); }

private:
    void Grow() {
        T& item = _container->Instantiate(_original, {.parent = _group});
        OnCreated(item);
        _idle.push_back(item);
    }

    Ref<Container> _container;
    Template<T> _original;
    Ref<Object> _group;
    std::vector<Ref<T>> _idle;
};

// Binds a new pool, which is filled once its items can be injected.
template <class Pool>
void BindMemoryPool(Container& container, Template<typename Pool::Item> original, int count, std::string groupName) {
    container.BindNew<Pool>();
    container.AfterInjection([&container, original, count, groupName] {
        container.Resolve<Pool>().Fill(container, original, count, groupName);
    });
}

}  // namespace tumbleyard
