#pragma once
// The three sounds of the game and the player they go through. One sound plays at a time: a new
// one cuts the one playing. A sound file that is missing plays nothing.
#include <string>

namespace quirapo {

enum class Sound { Bang, Ricochet, Valeu };

// The sound's file under the program's folder, as the game names it ("Sons\\Bang.wav").
const char* SoundFileName(Sound sound);

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(Sound sound) = 0;
};

}  // namespace quirapo
