#include "framework/sound/dsound_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/wav_reader.h"
#include "platform/names.h"

namespace Vexa {
namespace {

double Clamped(double v) {
  if (!(v > 0.0)) return 0.0;  // also NaN
  return std::min(v, 1.0);
}

}  // namespace

int VolumeToHundredthsDb(double volume) {
  double v = Clamped(volume);
  int n = static_cast<int>(std::trunc((std::log10(9.0 * v + 1.0) - 1.0) * 2333.0));
  return n < -2000 ? platform::kSilentHundredthsDb : n;
}

// --- DSoundInstance ---

DSoundInstance::DSoundInstance(DSoundManager* manager, platform::SoundId sound)
    : manager_(manager), sound_(sound) {}

DSoundInstance::~DSoundInstance() { Stop(); }

void DSoundInstance::Release() {
  Stop();
  released_ = true;
}

int DSoundInstance::BufferVolume() const {
  if (!manager_) return platform::kSilentHundredthsDb;
  int v = VolumeToHundredthsDb(volume_ * manager_->Volume());
  if (v <= platform::kSilentHundredthsDb) return v;
  // The wave-output volume attenuates everything on top of the curve.
  double mixer = manager_->GetMixerVolume();
  if (mixer <= 0.0) return platform::kSilentHundredthsDb;
  double db = v + 2000.0 * std::log10(mixer);
  return db <= platform::kSilentHundredthsDb ? platform::kSilentHundredthsDb : static_cast<int>(std::trunc(db));
}

void DSoundInstance::ApplyVolume() {
  if (manager_ && voice_) manager_->Device()->SetVolume(voice_, BufferVolume());
}

void DSoundInstance::SetVolume(double volume) {
  volume_ = Clamped(volume);
  ApplyVolume();
}

void DSoundInstance::SetPan(int pan) {
  pan_ = std::clamp(pan, -10000, 10000);
  if (manager_ && voice_) manager_->Device()->SetPan(voice_, pan_);
}

bool DSoundInstance::Play(bool looping, bool releaseWhenFinished) {
  hasPlayed_ = true;
  autoRelease_ = releaseWhenFinished;
  if (!manager_ || !sound_ || released_) return false;
  platform::AudioDevice* device = manager_->Device();
  if (voice_ && device->IsPlaying(voice_)) return true;  // already sounding: it goes on
  platform::VoiceSettings settings;
  settings.volume = BufferVolume();
  settings.pan = pan_;
  settings.looping = looping;
  voice_ = device->Play(sound_, settings);
  return voice_ != 0;
}

void DSoundInstance::Stop() {
  if (manager_ && voice_) manager_->Device()->Stop(voice_);
  voice_ = 0;
}

bool DSoundInstance::IsPlaying() {
  return hasPlayed_ && manager_ && voice_ && manager_->Device()->IsPlaying(voice_);
}

bool DSoundInstance::IsReleased() {
  if (!released_ && autoRelease_ && hasPlayed_ && !IsPlaying()) Release();
  return released_;
}

void DSoundInstance::Detach() {
  Release();
  manager_ = nullptr;
}

// --- DSoundManager ---

DSoundManager::DSoundManager(std::shared_ptr<platform::AudioDevice> device) : device_(std::move(device)) {
  for (auto& s : sounds_) s = 0;
}

DSoundManager::~DSoundManager() {
  DeleteAllInstances();
  UnloadAllSounds();
}

bool DSoundManager::IsUsable() { return device_ && device_->IsAudible(); }

bool DSoundManager::LoadSound(int id, const std::string& name) {
  if (id < 0 || id >= kSoundSlots || !IsUsable()) return false;
  return LoadWave(id, platform::ResolveName(".", name + ".wav")) ||
         LoadDecoded(id, platform::ResolveName(".", name + ".mp3")) ||
         LoadDecoded(id, platform::ResolveName(".", name + ".ogg"));
}

bool DSoundManager::LoadWave(int id, const std::string& path) {
  WaveResult r = ReadWaveFile(path);
  if (!r.ok()) return false;
  return StoreSound(id, device_->LoadPcm(r.wave.format, r.wave.pcm.data(), r.wave.pcm.size()));
}

bool DSoundManager::LoadDecoded(int id, const std::string& path) { return StoreSound(id, device_->LoadFile(path)); }

bool DSoundManager::StoreSound(int id, platform::SoundId sound) {
  if (!sound) return false;
  platform::SoundId old = sounds_[static_cast<size_t>(id)].exchange(sound);
  if (old) device_->FreeSound(old);
  return true;
}

void DSoundManager::SetVolume(double volume) {
  volume_ = Clamped(volume);
  for (auto& instance : playing_)
    if (instance) instance->ApplyVolume();
}

std::shared_ptr<SoundInstance> DSoundManager::AllocateInstance(int id) {
  if (!IsUsable() || id < 0 || id >= kSoundSlots) return nullptr;
  platform::SoundId sound = sounds_[static_cast<size_t>(id)];
  if (!sound) return nullptr;
  for (auto& slot : playing_) {
    // A slot is free when empty, when its instance has been released, or when nobody but the
    // slot holds an instance that does not sound (allocated and never played, or finished).
    bool free = !slot || slot->IsReleased() || (slot.use_count() == 1 && !slot->IsPlaying());
    if (!free) continue;
    if (slot) slot->Detach();
    slot = std::make_shared<DSoundInstance>(this, sound);
    return slot;
  }
  return nullptr;
}

void DSoundManager::UnloadAllSounds() {
  for (auto& s : sounds_) {
    platform::SoundId sound = s.exchange(0);
    if (sound && device_) device_->FreeSound(sound);
  }
}

void DSoundManager::DeleteAllInstances() {
  for (auto& slot : playing_) {
    if (slot) slot->Detach();
    slot.reset();
  }
}

double DSoundManager::GetMixerVolume() { return mixerVolume_; }

void DSoundManager::SetMixerVolume(double volume) {
  mixerVolume_ = std::trunc(Clamped(volume) * 65535.0) / 65535.0;
  for (auto& instance : playing_)
    if (instance) instance->ApplyVolume();
}

int DSoundManager::OccupiedSlots() const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [](const auto& s) { return s != nullptr; }));
}

}  // namespace Vexa
