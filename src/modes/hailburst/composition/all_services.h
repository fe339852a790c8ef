#pragma once

#include <vector>

namespace tumbleyard::Hailburst {

// Marks what the service locator holds.
class IService {
public:
    virtual ~IService() = default;
};

// The mode's service locator.
class AllServices {
public:
    void AdsService(IService& service) { _services.push_back(&service); }

    // The first registered service that is a T; null when none is.
    template <class T>
    T* GetService() const {
        for (IService* service : _services)
            if (T* match = dynamic_cast<T*>(service)) return match;
        return nullptr;
    }

private:
    std::vector<IService*> _services;
};

}  // namespace tumbleyard::Hailburst
