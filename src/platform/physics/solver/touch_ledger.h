#pragma once

#include <vector>

#include "platform/physics/solver/collider_link.h"

namespace tumbleyard {

// Two colliders found touching or overlapping, as the first one sees it.
struct Meeting {
    ColliderLink* first;
    ColliderLink* second;
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
    // Counts as a beginning even when the two already touch.
    bool isImpact = false;
};

// Turns what each pass finds into Enter, Stay and Exit for the listeners of one kind, who may change anything
// meanwhile.
template <class Listener>
class TouchLedger {
public:
    enum class Stays { Report, Skip };

    static bool IsHeard(ColliderLink& first, ColliderLink& second) {
        return !first.Listeners<Listener>().empty() || !second.Listeners<Listener>().empty();
    }

    TouchLedger();
    // The same pair may be noted many times in a pass. Beginnings are reported in the order of noting.
    void Note(const Meeting& touch) { _found.push_back(touch); }
    void Deliver(Stays stays = Stays::Report);
    // Ends at once the touches of colliders that have lost their fixtures.
    void EndDetached();

private:
    enum class Stage { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        ColliderLink* first;
        ColliderLink* second;
        uint64_t foundInPass;
        uint64_t toldInPass;
        Vec2 normal;
    };

    typename std::vector<Pair>::iterator PlaceOf(uint64_t key);
    void Continue(Meeting touch, Stays stays);
    template <class Condition>
    void EndWhere(Condition hasEnded);
    void TellBoth(Stage stage, const Meeting& touch);
    void Tell(Stage stage, ColliderLink& link, const Contact& contact);

    std::vector<Meeting> _found;
    // The pairs that have been told of their beginning, sorted by key.
    std::vector<Pair> _open;
    // A stack of the listeners that are about to be told.
    Audience<Listener> _waiting;
    uint64_t _pass = 0;
    // The pair that is being told: it does not end before both sides have heard.
    uint64_t _currentKey = 0;
};

}  // namespace tumbleyard
