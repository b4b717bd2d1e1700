#include "platform/audio.h"

namespace platform {
namespace {

// No sound device: everything is refused quietly and nothing sounds.
class NullAudioDevice final : public AudioDevice {
 public:
  bool IsAudible() const override { return false; }
  SoundId LoadPcm(const PcmFormat&, const void*, size_t) override { return 0; }
  SoundId LoadFile(const std::string&) override { return 0; }
  void FreeSound(SoundId) override {}
  VoiceId Play(SoundId, const VoiceSettings&) override { return 0; }
  void SetVolume(VoiceId, int) override {}
  void SetPan(VoiceId, int) override {}
  void SetPosition(VoiceId, const Position3D&) override {}
  void Stop(VoiceId) override {}
  bool IsPlaying(VoiceId) override { return false; }
  void StopAllVoices() override {}
  StreamId OpenStream(std::unique_ptr<StreamSource>) override { return 0; }
  void PlayStream(StreamId) override {}
  void StopStream(StreamId) override {}
  void SetStreamGain(StreamId, double) override {}
  bool IsStreamPlaying(StreamId) override { return false; }
  void CloseStream(StreamId) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> MakeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

}  // namespace platform
