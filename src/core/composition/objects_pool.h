#pragma once

#include <algorithm>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

// Hands out idle items, the oldest first, and makes more when there is none. T is IInitializable and IActivable.
template <class T>
class ObjectsPool : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override {
        fields.Optional("capacity", _capacity);
        fields.Required("objectPrefabs", _objectPrefabs);
        fields.Check("capacity", _capacity > 0, "must be at least 1");
        fields.Check("objectPrefabs", !_objectPrefabs.empty(), "must name at least one template");
    }

    void Initialize() override {
        _pooledObjects.clear();
        ScaleUpPool();
    }

    T& Pop() {
        std::erase(_pooledObjects, nullptr);
        if (_pooledObjects.empty()) ScaleUpPool();
        T& item = *_pooledObjects.front();
        _pooledObjects.erase(_pooledObjects.begin());
        item.Activate();
        return item;
    }

    // An item that comes back twice is queued once.
    void Push(T& item) {
        item.Deactivate();
        if (std::find(_pooledObjects.begin(), _pooledObjects.end(), &item) == _pooledObjects.end())
            _pooledObjects.push_back(item);
    }

    void Shuffle() { Rng().Shuffle(_pooledObjects); }

protected:
    virtual T& CreateInstance(const Template<T>& original, Object& parent) {
        return GetWorld().Instantiate(original, {.parent = &parent});
    }

    // How many items one growth step adds, each from a template picked at random.
    int _capacity = 10;
    std::vector<Template<T>> _objectPrefabs;
    std::vector<Ref<T>> _pooledObjects;

private:
    void ScaleUpPool() {
        for (int i = 0; i < _capacity; ++i) {
            T& item = CreateInstance(Rng().Pick(_objectPrefabs), GetObject());
            item.Initialize();
            Push(item);
        }
    }
};

}  // namespace tumbleyard::Core
