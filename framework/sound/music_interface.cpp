#include "framework/sound/music_interface.h"

#include <cmath>

#include "platform/audio_module.h"
#include "platform/files.h"
#include "platform/names.h"

namespace Vexa {
namespace {
constexpr size_t kMostModuleBytes = 32u << 20;
}

MusicInterface::MusicInterface(std::shared_ptr<platform::AudioDevice> device) : device_(std::move(device)) {}

MusicInterface::~MusicInterface() {
  if (!device_) return;
  for (auto& [id, song] : songs_) device_->CloseStream(song.stream);
}

bool MusicInterface::LoadMusic(int id, const std::string& fileName) {
  if (!device_ || !device_->IsAudible()) return false;
  auto bytes = platform::ReadWholeFile(platform::ResolveName(".", fileName), kMostModuleBytes);
  if (!bytes) return false;
  auto source = platform::MakeModuleStream(*bytes);
  if (!source) return false;
  if (songs_.count(id)) return true;  // the earlier song stays under its id
  platform::StreamId stream = device_->OpenStream(std::move(source));
  if (!stream) return false;
  Song& song = songs_[id];
  song.stream = stream;
  SetChannel(song, 100);
  return true;
}

void MusicInterface::SetChannel(Song& song, int channel) {
  song.channel = channel;
  device_->SetStreamGain(song.stream, channel / 100.0 * globalVolume_ / 100.0);
}

void MusicInterface::PlayMusic(int id) {
  auto it = songs_.find(id);
  if (it == songs_.end()) return;
  Song& song = it->second;
  song.volume = kFull;
  // The channel follows the song's volume, so that a song faded out to silence is heard again.
  SetChannel(song, 100);
  device_->PlayStream(song.stream);
}

void MusicInterface::StopMusic(int id) {
  auto it = songs_.find(id);
  if (it == songs_.end()) return;
  it->second.volume = 0;
  it->second.fadeStep = 0;
  device_->StopStream(it->second.stream);
}

void MusicInterface::StopAllMusic() {
  for (auto& [id, song] : songs_) StopMusic(id);
}

void MusicInterface::FadeIn(int id) {
  auto it = songs_.find(id);
  if (it == songs_.end()) return;
  Song& song = it->second;
  song.fadeStep = kFadeInStep;
  SetChannel(song, song.volume * 100 / kFull);
  device_->PlayStream(song.stream);
}

void MusicInterface::FadeOut(int id) {
  auto it = songs_.find(id);
  if (it == songs_.end() || it->second.volume == 0) return;
  it->second.fadeStep = -kFadeOutStep;
}

void MusicInterface::SetVolume(double volume) {
  double v = volume > 0.0 ? std::min(volume, 1.0) : 0.0;  // NaN too
  globalVolume_ = static_cast<int>(std::trunc(v * 100.0));
  for (auto& [id, song] : songs_) SetChannel(song, song.channel);
}

void MusicInterface::Update() {
  for (auto& [id, song] : songs_) {
    if (song.fadeStep == 0) continue;
    song.volume += song.fadeStep;
    if (song.volume >= kFull) {
      song.volume = kFull;
      song.fadeStep = 0;
    } else if (song.volume <= 0) {
      song.volume = 0;
      song.fadeStep = 0;
      device_->StopStream(song.stream);
    }
    SetChannel(song, song.volume * 100 / kFull);
  }
}

double MusicInterface::SongVolume(int id) const {
  auto it = songs_.find(id);
  return it == songs_.end() ? 0.0 : it->second.volume / double(kFull);
}

int MusicInterface::FadeDirection(int id) const {
  auto it = songs_.find(id);
  if (it == songs_.end()) return 0;
  return (it->second.fadeStep > 0) - (it->second.fadeStep < 0);
}

int MusicInterface::ChannelVolume(int id) const {
  auto it = songs_.find(id);
  return it == songs_.end() ? 0 : it->second.channel;
}

}  // namespace Vexa
