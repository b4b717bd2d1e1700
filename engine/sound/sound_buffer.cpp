#include "engine/sound/sound_buffer.h"

#include <algorithm>
#include <vector>

namespace gp {

TDirectSoundBuffer::TDirectSoundBuffer(ISoundDevice* device) : device_(dynamic_cast<TDirectSound*>(device)) {
  if (device_ == nullptr) {
    throw EDirectSoundError("Only TDirectSound class child may act as a TDirectSoundBuffer object owner.");
  }
  device_->AddBuffer(this);
}

TDirectSoundBuffer::~TDirectSoundBuffer() {
  if (device_ == nullptr) return;
  ReleaseSound();
  device_->RemoveBuffer(this);
}

void TDirectSoundBuffer::ReleaseDevice() {
  ReleaseSound();
  device_->RemoveBuffer(this);
  device_ = nullptr;
}

void TDirectSoundBuffer::ReleaseSound() {
  if (device_ == nullptr) return;
  if (voice_ != 0) device_->Audio().Stop(voice_);
  if (sound_ != 0) device_->Audio().FreeSound(sound_);
  voice_ = 0;
  sound_ = 0;
}

void TDirectSoundBuffer::LoadFromStream(TStream& stream, uint32_t /*flags*/) {
  if (device_ == nullptr) throw EDirectSoundBufferError("TDSoundBuffer.LoadFromStream: BufferObject = nil");
  ReleaseSound();
  wave_ = WaveReader{};
  if (!OpenWave(&stream, wave_)) {
    wave_.stream = nullptr;
    throw EDirectSoundBufferError("Невозможно загрузить звук из потока");
  }
  const platform::PcmFormat format{wave_.format.channels, static_cast<int>(wave_.format.samplesPerSec),
                                   wave_.format.bitsPerSample};
  uint32_t result = ds::kOk;
  if (!platform::IsPlayablePcmFormat(format)) {
    result = ds::kBadFormat;
  } else if (wave_.dataSize < format.BlockAlign()) {
    result = ds::kInvalidParam;
  }
  device_->lastResult = result;
  if (result != ds::kOk) wave_.stream = nullptr;
  CheckResult("Pufferobjekt anlegen", result);

  // The data must be there before anything is allocated for it.
  if (stream.Remaining() < wave_.dataSize) {
    wave_.stream = nullptr;
    throw EDirectSoundBufferError("EOF beim Lesen der Audiodaten");
  }
  std::vector<char> pcm(static_cast<size_t>(wave_.dataSize));
  const int64_t got = ReadWaveData(wave_, wave_.dataSize, pcm.data());
  wave_.stream = nullptr;
  if (got < wave_.dataSize) throw EDirectSoundBufferError("EOF beim Lesen der Audiodaten");
  sound_ = device_->Audio().LoadPcm(format, pcm.data(), pcm.size());
  device_->lastResult = sound_ != 0 ? ds::kOk : ds::kGeneric;
  CheckResult("Pufferobjekt anlegen", device_->lastResult);
}

void TDirectSoundBuffer::LoadFromFile(const std::string& path, uint32_t flags) {
  TFileStream file(path, fm::OpenRead);
  LoadFromStream(file, flags);
}

bool TDirectSoundBuffer::VoicePlaying() {
  if (voice_ != 0 && device_ != nullptr && !device_->Audio().IsPlaying(voice_)) voice_ = 0;
  return voice_ != 0;
}

platform::VoiceSettings TDirectSoundBuffer::Settings(bool looping) const {
  platform::VoiceSettings s;
  s.volume = volume_;
  s.looping = looping;
  if (device_->Is3D()) s.position = TDirectSound::HeardAt(device_->Mapping().Apply(x_, y_, z_));
  return s;
}

uint32_t TDirectSoundBuffer::Play(uint32_t flags) {
  if (device_ == nullptr || sound_ == 0) throw EDirectSoundBufferError("TDSoundBuffer.Play: BufferObject = nil");
  const bool looping = (flags & kPlayLooping) != 0;
  if (VoicePlaying()) {
    if (voiceLooping_ == looping) {
      device_->lastResult = ds::kOk;
      return ds::kOk;
    }
    device_->Audio().Stop(voice_);
  }
  voice_ = device_->Audio().Play(sound_, Settings(looping));
  voiceLooping_ = looping;
  device_->lastResult = voice_ != 0 ? ds::kOk : ds::kGeneric;
  return device_->lastResult;
}

void TDirectSoundBuffer::Stop() {
  if (device_ == nullptr || sound_ == 0) throw EDirectSoundBufferError("TDSoundBuffer.Stop: BufferObject = nil");
  if (voice_ != 0) device_->Audio().Stop(voice_);
  voice_ = 0;
}

void TDirectSoundBuffer::SetCurrentPosition(uint32_t /*position*/) {
  if (device_ != nullptr) device_->lastResult = ds::kOk;
}

uint32_t TDirectSoundBuffer::GetStatus() {
  if (device_ != nullptr) device_->lastResult = ds::kOk;
  if (!VoicePlaying()) return 0;
  return kStatusPlaying | (voiceLooping_ ? kStatusLooping : 0);
}

void TDirectSoundBuffer::SetVolume(int volume) {
  volume_ = std::clamp(volume, platform::kSilentHundredthsDb, 0);
  if (device_ == nullptr) return;
  device_->lastResult = ds::kOk;
  if (VoicePlaying()) device_->Audio().SetVolume(voice_, volume_);
}

void TDirectSoundBuffer::Set3DPosition(float x, float y, float z) {
  x_ = x;
  y_ = y;
  z_ = z;
  if (device_ == nullptr || !device_->Is3D()) return;
  device_->lastResult = ds::kOk;
  if (VoicePlaying()) device_->Audio().SetPosition(voice_, TDirectSound::HeardAt(device_->Mapping().Apply(x, y, z)));
}

}  // namespace gp
