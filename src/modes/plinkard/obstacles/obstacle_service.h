#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

class HittableAudioFacade;

// A piece of a level that does more than stand still. Its ObstacleService starts it.
class ObstacleBase : public Component, public Core::IInitializable {
public:
    static constexpr auto kInjectionMethod = nullptr;

    void Construct(HittableAudioFacade& audioFacade);
    void Initialize() override {}

protected:
    Ref<HittableAudioFacade> _audioFacade;
};

// Starts the obstacles below it and gives them their sounds.
class ObstacleService : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Ref<HittableAudioFacade> _audioFacade;
};

}  // namespace tumbleyard::Plinkard
