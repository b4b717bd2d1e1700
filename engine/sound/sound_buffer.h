#pragma once
// One sound of the engine: the PCM data of a WAV file or stream, loaded into the audio layer,
// played as one voice at a time with its own volume and 3-D position. The audio layer keeps its
// sounds in memory, so a buffer is never lost and needs no restoring.
#include <cstdint>
#include <string>

#include "engine/data/wav.h"
#include "engine/sound/direct_sound.h"

namespace gp {

class TDirectSoundBuffer {
 public:
  // Play flags and status bits.
  static constexpr uint32_t kPlayLooping = 1;
  static constexpr uint32_t kStatusPlaying = 1;
  static constexpr uint32_t kStatusLooping = 4;

  // The device must be a TDirectSound ("Only TDirectSound class child may act as a
  // TDirectSoundBuffer object owner." otherwise); the buffer joins its list.
  explicit TDirectSoundBuffer(ISoundDevice* device);
  ~TDirectSoundBuffer();
  TDirectSoundBuffer(const TDirectSoundBuffer&) = delete;
  TDirectSoundBuffer& operator=(const TDirectSoundBuffer&) = delete;

  // Reads a PCM WAV from the stream's position. A stream that is no PCM WAV raises
  // EDirectSoundBufferError; a format the audio layer cannot play or an empty data chunk raises
  // EDirectSoundError "Pufferobjekt anlegen: ..."; data cut short raises EDirectSoundBufferError
  // "EOF beim Lesen der Audiodaten". The sound loaded before is released first.
  void LoadFromStream(TStream& stream, uint32_t flags = ds::kFlagVolume);
  void LoadFromFile(const std::string& path, uint32_t flags = ds::kFlagVolume);
  bool Loaded() const { return sound_ != 0; }
  const WaveReader& Wave() const { return wave_; }

  // Starts the sound (looping with kPlayLooping); a sound that is already playing with the same
  // looping goes on. Gives the result, which the device keeps as its last result.
  uint32_t Play(uint32_t flags);
  void Stop();
  // The play cursor in bytes of the data; a voice always starts from the first byte, so only
  // rewinding (0) is honoured.
  void SetCurrentPosition(uint32_t position);
  uint32_t GetStatus();
  // Hundredths of a dB, -10000 (silent) .. 0 (full).
  void SetVolume(int volume);
  int Volume() const { return volume_; }
  // Stores the posted position; with the device's 3-D on it is mapped and applied at once.
  void Set3DPosition(float x, float y, float z);
  float X() const { return x_; }
  float Y() const { return y_; }
  float Z() const { return z_; }

  TDirectSound* Device() const { return device_; }

 private:
  friend class TDirectSound;
  void ReleaseSound();
  void ReleaseDevice();  // the device goes away first
  bool VoicePlaying();
  platform::VoiceSettings Settings(bool looping) const;

  TDirectSound* device_ = nullptr;
  WaveReader wave_;
  platform::SoundId sound_ = 0;
  platform::VoiceId voice_ = 0;
  bool voiceLooping_ = false;
  int volume_ = 0;
  float x_ = 0, y_ = 0, z_ = 0;
};

}  // namespace gp
