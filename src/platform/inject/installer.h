#pragma once

#include <vector>

#include "platform/inject/container.h"

namespace tumbleyard {

// A component that fills a container. Its `Construct` runs first and sees only what is bound by then; its Awake comes
// after everything is bound and injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

// Lists the installers of a scene, or of the project, in the order they bind. A scene has at most one.
class Context : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<Installer>>& Installers() const { return _installers; }

private:
    std::vector<Ref<Installer>> _installers;
};

}  // namespace tumbleyard
