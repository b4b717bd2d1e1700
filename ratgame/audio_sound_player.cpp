#include "ratgame/audio_sound_player.h"

#include "platform/names.h"

namespace quirapo {

void AudioSoundPlayer::Play(Sound sound) {
  device_.Stop(playing_);
  playing_ = 0;
  platform::SoundId& id = loaded_[sound];
  // A missing file is looked for again next time; it plays nothing and is not reported.
  if (id == 0) id = device_.LoadFile(platform::ResolveName(folder_, SoundFileName(sound)));
  if (id != 0) playing_ = device_.Play(id);
}

}  // namespace quirapo
