#pragma once
// An audio device for tests: it keeps every sound, voice and stream it was given and a log of the
// calls, plays nothing, and lets the test end voices and hear the streams' mix.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_stream_mixer.h"

namespace platform {

class RecordingAudioDevice final : public AudioDevice {
 public:
  struct Sound {
    PcmFormat format;
    std::string pcm;   // the bytes given to LoadPcm
    std::string path;  // the file given to LoadFile
    bool freed = false;
  };
  struct Voice {
    SoundId sound = 0;
    VoiceSettings settings;  // volume, pan and position follow the later Set... calls
    bool playing = true;
    std::vector<int> volumes;  // every volume the voice was given, the first at Play
  };

  // Ends a voice as if it had played to its end (also a looping one).
  void FinishVoice(VoiceId voice);
  // Ends every voice that does not loop.
  void FinishOneShots();

  const std::map<SoundId, Sound>& sounds() const { return sounds_; }
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  const Voice* voice(VoiceId id) const;
  size_t PlayingVoiceCount() const;
  // "play 3 of 1 vol -605 pan 0 loop 0", "stop 3", "free 1", "stream 1 gain 0.5" ...
  const std::vector<std::string>& log() const { return log_; }

  // The streams' mix, as the real device would hear it: `frames` stereo frames.
  std::vector<float> MixStreams(size_t frames, int samplesPerSecond = 44100);
  double StreamGain(StreamId stream) { return streams_.Gain(stream); }

  // AudioDevice; LoadFile accepts any existing, non-empty file.
  bool IsAudible() const override { return true; }
  SoundId LoadPcm(const PcmFormat& format, const void* data, size_t bytes) override;
  SoundId LoadFile(const std::string& path) override;
  void FreeSound(SoundId sound) override;
  VoiceId Play(SoundId sound, const VoiceSettings& settings) override;
  void SetVolume(VoiceId voice, int hundredthsDb) override;
  void SetPan(VoiceId voice, int hundredthsDb) override;
  void SetPosition(VoiceId voice, const Position3D& position) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  void StopAllVoices() override;
  StreamId OpenStream(std::unique_ptr<StreamSource> source) override;
  void PlayStream(StreamId stream) override;
  void StopStream(StreamId stream) override;
  void SetStreamGain(StreamId stream, double gain) override;
  bool IsStreamPlaying(StreamId stream) override;
  void CloseStream(StreamId stream) override;

 private:
  Voice* Find(VoiceId id);
  std::mutex mutex_;  // sounds may be loaded on another thread
  std::map<SoundId, Sound> sounds_;
  std::map<VoiceId, Voice> voices_;
  std::vector<std::string> log_;
  StreamMixer streams_;
  SoundId nextSound_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace platform
