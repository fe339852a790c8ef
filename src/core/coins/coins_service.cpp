/*
 * Keeps the balance in memory and passes each change on to the session progress. Adding and
 * subtracting check their amount first and then meet in Change, which updates, announces and
 * stores the balance.
 */
#include "core/coins/coins_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/saves/session_progress_service.h"

namespace tumbleyard::Core {

void CoinsService::Initialize() {
    // No event is raised here, so a listener that read the balance earlier is not told.
    _coinsCount = _sessionProgressService.CoinsCount();
}

void CoinsService::AddCoins(int amount) {
    if (amount < 0) throw std::invalid_argument(fmt::format("Can't add {0} coins, must be non-negative!", amount));
    Change(amount);
}

void CoinsService::SubtractCoins(int amount) {
    if (amount < 0) throw std::invalid_argument(fmt::format("Can't subtract {0} coins, must be non-negative!", amount));
    if (amount > _coinsCount) {
        throw std::invalid_argument(fmt::format(
            "Can't subtract more coins than you have ({0} available, subtracting {1}", _coinsCount, amount));
    }
    Change(-amount);
}

bool CoinsService::TryBuy(int price) {
    if (!CanBuy(price)) return false;
    SubtractCoins(price);
    return true;
}

void CoinsService::Change(int amount) {
    // The sum is made in 64 bits because an int could overflow: 2147483640 + 10 becomes
    // 2147483647. A change of 0 raises no event but is still stored.
    _coinsCount = static_cast<int>(std::min<int64_t>(int64_t{_coinsCount} + amount, std::numeric_limits<int>::max()));
    if (amount != 0) OnCoinsCountUpdated.Raise(_coinsCount);
    _sessionProgressService.SetCoinsCount(_coinsCount);
}

}  // namespace tumbleyard::Core
