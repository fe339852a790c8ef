#pragma once

namespace tumbleyard::Core {

// Something that its owner starts; nothing calls Initialize by itself.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Something that its owner switches on and off.
class IActivable {
public:
    virtual ~IActivable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace tumbleyard::Core
