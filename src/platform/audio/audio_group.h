#pragma once

namespace tumbleyard {

// Which of the player's two switches silences a sound.
enum class AudioGroup { Effects, Music };

}  // namespace tumbleyard
