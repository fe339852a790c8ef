#pragma once

namespace tumbleyard::Playtest {

class Player;

// Plays without sense for a while: taps on what is shown, drags, two fingers, keys and the wheel, all drawn from the
// player's seed. It ends with every finger and key let go.
void PlayAtRandom(Player& player, float seconds);

}  // namespace tumbleyard::Playtest
