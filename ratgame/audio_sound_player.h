#pragma once
// The game's sounds through the platform audio layer: the files under the program's folder are
// loaded on first use, and one sound plays at a time (a new one cuts the one playing).
#include <map>
#include <string>

#include "platform/audio.h"
#include "ratgame/sound.h"

namespace quirapo {

class AudioSoundPlayer final : public SoundPlayer {
 public:
  AudioSoundPlayer(platform::AudioDevice& device, std::string programFolder)
      : device_(device), folder_(std::move(programFolder)) {}
  void Play(Sound sound) override;

 private:
  platform::AudioDevice& device_;
  std::string folder_;
  std::map<Sound, platform::SoundId> loaded_;
  platform::VoiceId playing_ = 0;
};

}  // namespace quirapo
