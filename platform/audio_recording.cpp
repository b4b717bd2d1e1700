#include "platform/audio_recording.h"

#include <sys/stat.h>

#include <cstdio>

namespace platform {

namespace {
std::string Format(const char* fmt, auto... args) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}
}  // namespace

RecordingAudioDevice::Voice* RecordingAudioDevice::Find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

size_t RecordingAudioDevice::PlayingVoiceCount() const {
  size_t n = 0;
  for (const auto& [id, v] : voices_) n += v.playing ? 1 : 0;
  return n;
}

void RecordingAudioDevice::FinishVoice(VoiceId id) {
  if (Voice* v = Find(id)) v->playing = false;
}

void RecordingAudioDevice::FinishOneShots() {
  for (auto& [id, v] : voices_)
    if (!v.settings.looping) v.playing = false;
}

std::vector<float> RecordingAudioDevice::MixStreams(size_t frames, int samplesPerSecond) {
  std::vector<float> out(frames * 2, 0.0f);
  streams_.MixInto(out.data(), frames, samplesPerSecond);
  return out;
}

SoundId RecordingAudioDevice::LoadPcm(const PcmFormat& format, const void* data, size_t bytes) {
  std::lock_guard lock(mutex_);
  if (!IsPlayablePcmFormat(format) || bytes == 0 || !data) return 0;
  SoundId id = nextSound_++;
  Sound& s = sounds_[id];
  s.format = format;
  s.pcm.assign(static_cast<const char*>(data), bytes);
  log_.push_back(Format("load %u pcm %d %d %d %zu", id, format.channels, format.samplesPerSecond,
                        format.bitsPerSample, bytes));
  return id;
}

SoundId RecordingAudioDevice::LoadFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
    return 0;
  SoundId id = nextSound_++;
  sounds_[id].path = path;
  log_.push_back("load " + std::to_string(id) + " file " + path);
  return id;
}

void RecordingAudioDevice::FreeSound(SoundId sound) {
  std::lock_guard lock(mutex_);
  auto it = sounds_.find(sound);
  if (it == sounds_.end() || it->second.freed) return;
  it->second.freed = true;
  for (auto& [id, v] : voices_)
    if (v.sound == sound) v.playing = false;
  log_.push_back(Format("free %u", sound));
}

VoiceId RecordingAudioDevice::Play(SoundId sound, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  auto it = sounds_.find(sound);
  if (it == sounds_.end() || it->second.freed) return 0;
  VoiceId id = nextVoice_++;
  Voice& v = voices_[id];
  v.sound = sound;
  v.settings = settings;
  v.volumes.push_back(settings.volume);
  log_.push_back(Format("play %u of %u vol %d pan %d loop %d", id, sound, settings.volume,
                        settings.pan, settings.looping ? 1 : 0));
  return id;
}

void RecordingAudioDevice::SetVolume(VoiceId voice, int hundredthsDb) {
  Voice* v = Find(voice);
  if (!v || !v->playing) return;
  v->settings.volume = hundredthsDb;
  v->volumes.push_back(hundredthsDb);
  log_.push_back(Format("volume %u %d", voice, hundredthsDb));
}

void RecordingAudioDevice::SetPan(VoiceId voice, int hundredthsDb) {
  Voice* v = Find(voice);
  if (!v || !v->playing) return;
  v->settings.pan = hundredthsDb;
  log_.push_back(Format("pan %u %d", voice, hundredthsDb));
}

void RecordingAudioDevice::SetPosition(VoiceId voice, const Position3D& position) {
  Voice* v = Find(voice);
  if (!v || !v->playing) return;
  v->settings.position = position;
  log_.push_back(Format("position %u %g %g %g", voice, position.x, position.y, position.z));
}

void RecordingAudioDevice::Stop(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->playing) return;
  v->playing = false;
  log_.push_back(Format("stop %u", voice));
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) {
  const Voice* v = Find(voice);
  return v && v->playing;
}

void RecordingAudioDevice::StopAllVoices() {
  for (auto& [id, v] : voices_) v.playing = false;
  log_.push_back("stop all");
}

StreamId RecordingAudioDevice::OpenStream(std::unique_ptr<StreamSource> source) {
  StreamId id = streams_.Open(std::move(source));
  if (id) log_.push_back(Format("stream %u open", id));
  return id;
}

void RecordingAudioDevice::PlayStream(StreamId stream) {
  streams_.Play(stream);
  log_.push_back(Format("stream %u play", stream));
}

void RecordingAudioDevice::StopStream(StreamId stream) {
  streams_.Stop(stream);
  log_.push_back(Format("stream %u stop", stream));
}

void RecordingAudioDevice::SetStreamGain(StreamId stream, double gain) {
  streams_.SetGain(stream, gain);
  log_.push_back(Format("stream %u gain %g", stream, ClampGain(gain)));
}

bool RecordingAudioDevice::IsStreamPlaying(StreamId stream) { return streams_.IsPlaying(stream); }

void RecordingAudioDevice::CloseStream(StreamId stream) {
  streams_.Close(stream);
  log_.push_back(Format("stream %u close", stream));
}

}  // namespace platform
