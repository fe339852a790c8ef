#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class StoreReview;
}

namespace tumbleyard::Core {

class SessionProgressService;

// Asks the store for its review flow once the player has spent a while in the Sandbox.
class RateUsService : public Component {
public:
    void Construct(SessionProgressService& sessionProgressService, StoreReview& reviewManager);
    void RequestStoreReview();

private:
    static constexpr int _sandboxLevel = 15;

    Routine Review();

    SessionProgressService* _sessionProgressService = nullptr;
    StoreReview* _reviewManager = nullptr;
};

// Requests the review whenever its scene starts.
class ShowRateUsOnStart : public Component {
public:
    void Construct(RateUsService& rateUsService) { _rateUsService = rateUsService; }
    void Start() override { _rateUsService->RequestStoreReview(); }

private:
    Ref<RateUsService> _rateUsService;
};

}  // namespace tumbleyard::Core
