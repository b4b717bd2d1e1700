#pragma once
// The one audio layer of the collection, in place of DirectSound and the music libraries.
//
// A loaded sound is PCM data in memory. Each playing copy of a sound is a voice on a mixer channel
// of its own, so one sound can overlap itself. Volumes and pans are in hundredths of a decibel, as
// the games' sound code counts them: volume 0 is full and -10000 silent; a pan below 0 attenuates
// the right side (the sound moves left), above 0 the left side. Music streams (a tracker module,
// or anything else that renders stereo frames) are mixed on top, each with its own gain, so that
// two songs sound together during a cross-fade.
//
// Sounds may be loaded on a loading thread while the main thread plays others; every other call
// comes from one thread. The back end mixes on its own audio thread and does its own locking. Ids
// are never reused, so an id kept after its voice ended or its sound was freed is harmless: calls
// on it do nothing, IsPlaying gives false.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

inline constexpr int kSilentHundredthsDb = -10000;

// 10^(v / 2000): 1 at 0 and above, 0 at -10000 and below.
double GainFromHundredthsDb(int hundredthsDb);

// The gains of the two sides for a pan: the far side is attenuated by |pan| hundredths of a dB.
struct StereoGains {
  double left = 1.0;
  double right = 1.0;
};
StereoGains GainsFromPan(int panHundredthsDb);

// Layout of PCM data: interleaved frames, 8-bit unsigned or 16-bit signed little-endian samples.
struct PcmFormat {
  int channels = 1;             // 1 or 2
  int samplesPerSecond = 22050;  // 1000 .. 192000
  int bitsPerSample = 16;        // 8 or 16
  int BlockAlign() const { return channels * bitsPerSample / 8; }
};
bool IsPlayablePcmFormat(const PcmFormat& format);

using SoundId = uint32_t;   // 0: none
using VoiceId = uint32_t;   // 0: none
using StreamId = uint32_t;  // 0: none

// A place in the listener's space: x to the right, y up, z ahead of the listener. Within one unit
// of the listener a sound plays at full volume; farther away it falls off as 1 / distance.
struct Position3D {
  float x = 0;
  float y = 0;
  float z = 0;
};

// How a voice starts. With a position the pan is ignored; the position decides the sides.
struct VoiceSettings {
  int volume = 0;  // hundredths of a dB
  int pan = 0;     // hundredths of a dB
  bool looping = false;
  std::optional<Position3D> position;
};

// What a music stream plays: it renders interleaved stereo float frames on demand. Render is
// called on the audio thread (never at the same time as another call of the same source).
class StreamSource {
 public:
  virtual ~StreamSource() = default;
  // Writes up to `frames` stereo frames (2 x frames floats, -1..1) at `samplesPerSecond` into
  // `out` and gives the number written; fewer than asked means the stream has ended.
  virtual size_t Render(float* out, size_t frames, int samplesPerSecond) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // False for the null back end (no sound device opened): everything then stays silent, and every
  // load, play and stream call gives 0.
  virtual bool IsAudible() const = 0;

  // --- Sounds ---
  // Copies `bytes` of PCM in `format`. Gives 0 for an unplayable format or an empty buffer.
  virtual SoundId LoadPcm(const PcmFormat& format, const void* data, size_t bytes) = 0;
  // Decodes a sound file (WAV, MP3, Ogg Vorbis; the type is told by its content). 0 on failure.
  virtual SoundId LoadFile(const std::string& path) = 0;
  // Stops the sound's voices and frees its data.
  virtual void FreeSound(SoundId sound) = 0;

  // --- Voices: one playing copy of a sound each ---
  // Starts the sound from its beginning; 0 when the sound is unknown or no channel is left.
  virtual VoiceId Play(SoundId sound, const VoiceSettings& settings = {}) = 0;
  virtual void SetVolume(VoiceId voice, int hundredthsDb) = 0;
  virtual void SetPan(VoiceId voice, int hundredthsDb) = 0;
  virtual void SetPosition(VoiceId voice, const Position3D& position) = 0;
  // Ends the voice; its id stays harmless.
  virtual void Stop(VoiceId voice) = 0;
  // True while the voice sounds: a looping voice until stopped, another until its end.
  virtual bool IsPlaying(VoiceId voice) = 0;
  virtual void StopAllVoices() = 0;

  // --- Music streams ---
  // Takes the source; the stream starts paused with gain 0.
  virtual StreamId OpenStream(std::unique_ptr<StreamSource> source) = 0;
  // Starts or continues the stream where it stopped.
  virtual void PlayStream(StreamId stream) = 0;
  // Pauses the stream; PlayStream continues it.
  virtual void StopStream(StreamId stream) = 0;
  // Linear gain 0..1 (values outside are clamped, NaN counts as 0).
  virtual void SetStreamGain(StreamId stream, double gain) = 0;
  // True while the stream plays and its source has not ended.
  virtual bool IsStreamPlaying(StreamId stream) = 0;
  virtual void CloseStream(StreamId stream) = 0;
};

// The SDL2_mixer device (44100 Hz stereo), or the null back end when no device opens.
std::unique_ptr<AudioDevice> OpenAudioDevice();

// The silent back end.
std::unique_ptr<AudioDevice> MakeNullAudioDevice();

}  // namespace platform
