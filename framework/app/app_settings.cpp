// The framework's stored settings and the sound and music volumes.
#include <cmath>
#include <ctime>

#include "framework/app/vexa_app.h"
#include "framework/crash/crash_reporter.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_manager.h"
#include "platform/settings.h"

namespace Vexa {
namespace {

// A stored volume in hundredths; outside 0..100 it reads as absent (the default stays).
bool ReadVolume(platform::SettingsStore& store, const char* name, double& volume) {
  auto value = store.ReadNumber(name);
  if (!value || *value > 100) return false;
  volume = *value / 100.0;
  return true;
}

uint32_t StoredVolume(double volume) {
  if (!(volume >= 0.0)) return 0;  // NaN too
  if (volume > 1.0) return 100;
  return static_cast<uint32_t>(std::lround(volume * 100.0));
}

}  // namespace

platform::SettingsStore* VexaApp::Settings() {
  if (registryPath_.empty()) return nullptr;
  if (!settings_) settings_ = std::make_unique<platform::SettingsStore>("SOFTWARE\\" + registryPath_);
  return settings_.get();
}

void VexaApp::LoadSettings() {
  platform::SettingsStore* store = Settings();
  // The crash reporter was installed before the settings could be read: it takes the address now.
  if (store) {
    if (auto v = store->ReadString("SupportAddress")) supportAddress_ = *v;
  }
  SetCrashSupportAddress(supportAddress_);
  if (!store) return;
  ReadVolume(*store, "MusicVolume", musicVolume_);
  ReadVolume(*store, "SfxVolume", sfxVolume_);
  if (auto v = store->ReadNumber("Muted")) muted_ = *v != 0;
  if (auto v = store->ReadNumber("ScreenMode")) windowed_ = *v == 0;
  if (auto v = store->ReadNumber("CustomCursors")) customCursors_ = *v != 0;
  if (auto v = store->ReadNumber("ITSuccess")) itSuccess_ = *v != 0;
  auto checked = store->ReadNumber("LastVerCheckQueryTime");
  lastUpdateCheckTime_ = checked ? *checked : static_cast<uint32_t>(std::time(nullptr));
  if (auto v = store->ReadNumber("InProgress")) lastRunEndedCleanly_ = *v == 0;
  store->WriteNumber("InProgress", 1);
}

void VexaApp::SaveSettings() {
  platform::SettingsStore* store = Settings();
  if (!store) return;
  store->WriteNumber("MusicVolume", StoredVolume(musicVolume_));
  store->WriteNumber("SfxVolume", StoredVolume(sfxVolume_));
  store->WriteNumber("Muted", muted_ ? 1 : 0);
  store->WriteNumber("ScreenMode", windowed_ ? 0 : 1);
  store->WriteNumber("CustomCursors", customCursors_ ? 1 : 0);
  store->WriteNumber("ITSuccess", itSuccess_ ? 1 : 0);
  store->WriteNumber("LastVerCheckQueryTime", lastUpdateCheckTime_);
  store->WriteNumber("InProgress", 0);
}

bool VexaApp::ShouldCheckForUpdates() {
  if (lastUpdateCheckTime_ == 0 || !lastRunEndedCleanly_) return true;
  const auto now = static_cast<int64_t>(std::time(nullptr));
  return now - static_cast<int64_t>(lastUpdateCheckTime_) > 604800;
}

void VexaApp::RecordUpdateCheckTime() { lastUpdateCheckTime_ = static_cast<uint32_t>(std::time(nullptr)); }

double VexaApp::GetMusicVolume() { return musicVolume_; }
double VexaApp::GetSfxVolume() { return sfxVolume_; }
bool VexaApp::IsMuted() { return muted_; }

void VexaApp::SetMusicVolume(double volume) {
  musicVolume_ = volume;
  if (musicInterface_) musicInterface_->SetVolume(muted_ ? 0.0 : 0.4 * volume);
}

void VexaApp::SetSfxVolume(double volume) {
  sfxVolume_ = volume;
  if (soundManager_) soundManager_->SetVolume(muted_ ? 0.0 : volume);
}

void VexaApp::Mute(bool muted) {
  muted_ = muted;
  SetMusicVolume(musicVolume_);
  SetSfxVolume(sfxVolume_);
}

double VexaApp::GetMixerVolume() { return soundManager_ ? soundManager_->GetMixerVolume() : 0.0; }

void VexaApp::SetMixerVolume(double volume) {
  if (soundManager_) soundManager_->SetMixerVolume(volume);
}

void VexaApp::PlaySoundOnce(int id, double pan) {
  if (!soundManager_) return;
  auto instance = soundManager_->AllocateInstance(id);
  if (!instance) return;
  instance->SetPan(static_cast<int>(pan));
  instance->Play(false, true);
}

void VexaApp::PlaySoundOnce(int id) {
  if (!soundManager_) return;
  if (auto instance = soundManager_->AllocateInstance(id)) instance->Play(false, true);
}

}  // namespace Vexa
