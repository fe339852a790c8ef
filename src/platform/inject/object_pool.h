#pragma once

#include <vector>

#include "platform/content/data_asset.h"
#include "platform/content/template.h"

namespace tumbleyard {

class Container;

// A named pool of copies of one template, shared by everything that refers to the asset.
//
//     asset: ObjectPool
//     template: sandbox/effects/spark
//     size: 20
class ObjectPool : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Starts afresh for the container's scene, with `size` idle objects.
    void Initialize(Container& container);
    // An injected object, placed and then activated. The pool grows when none is idle; before Initialize this throws.
    Object& Get(Vec2 position, float rotation);
    // Hides the object and takes it back. Releasing it twice does no harm, and neither does destroying it instead.
    void Release(Object& object);

private:
    Object& Grow();

    Template<> _template;
    int _size = 0;
    Ref<Container> _container;
    Ref<Object> _group;
    std::vector<Ref<Object>> _idle;
};

}  // namespace tumbleyard
