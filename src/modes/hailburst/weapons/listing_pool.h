#pragma once

#include <vector>

#include "platform/inject/memory_pool.h"
#include "platform/scene/ref.h"

namespace tumbleyard::Hailburst {

// A pool that knows every item it has made, and so can reach those that are in use.
template <class T>
class ListingPool : public MemoryPool<T> {
public:
    const std::vector<Ref<T>>& Items() const { return _items; }

    // Does nothing for an item that is back already.
    void TryRelease(T& item) {
        if (item.GetObject().IsActiveSelf()) this->Despawn(item);
    }
    void ReleaseAllItems() {
        for (T* item : _items) TryRelease(*item);
    }

protected:
    void OnCreated(T& item) override {
        item.Deactivate();
        _items.push_back(item);
    }
    void OnDestroyed(T& item) override {
        std::erase(_items, &item);
        item.GetObject().Destroy();
    }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace tumbleyard::Hailburst
