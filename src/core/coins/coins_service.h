#pragma once

#include "platform/scene/event.h"

namespace tumbleyard::Core {

class SessionProgressService;

// The player's wallet. Every change is saved at once.
class CoinsService {
public:
    explicit CoinsService(SessionProgressService& sessionProgressService)
        : _sessionProgressService(sessionProgressService) {}

    void Initialize();

    int CoinsCount() const { return _coinsCount; }
    // The balance stops at the largest integer. Throws std::invalid_argument for a negative amount.
    void AddCoins(int amount);
    // Throws std::invalid_argument for a negative amount or one above the balance.
    void SubtractCoins(int amount);
    bool CanBuy(int price) const { return _coinsCount >= price; }
    bool TryBuy(int price);

    Event<int> OnCoinsCountUpdated;

private:
    void Change(int amount);

    SessionProgressService& _sessionProgressService;
    int _coinsCount = 0;
};

}  // namespace tumbleyard::Core
