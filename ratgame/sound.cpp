#include "ratgame/sound.h"

namespace quirapo {

const char* SoundFileName(Sound sound) {
  switch (sound) {
    case Sound::Bang: return "Sons\\Bang.wav";
    case Sound::Ricochet: return "Sons\\Ricochet.wav";
    case Sound::Valeu: return "Sons\\valeu.wav";
  }
  return "";
}

}  // namespace quirapo
