#include "platform/audio_stream_mixer.h"

namespace platform {

double ClampGain(double gain) {
  if (!(gain > 0.0)) return 0.0;  // also NaN
  return gain > 1.0 ? 1.0 : gain;
}

StreamId StreamMixer::Open(std::unique_ptr<StreamSource> source) {
  if (!source) return 0;
  std::lock_guard lock(mutex_);
  StreamId id = nextId_++;
  streams_[id].source = std::move(source);
  return id;
}

void StreamMixer::Play(StreamId stream) {
  std::lock_guard lock(mutex_);
  if (auto it = streams_.find(stream); it != streams_.end()) it->second.playing = true;
}

void StreamMixer::Stop(StreamId stream) {
  std::lock_guard lock(mutex_);
  if (auto it = streams_.find(stream); it != streams_.end()) it->second.playing = false;
}

void StreamMixer::SetGain(StreamId stream, double gain) {
  std::lock_guard lock(mutex_);
  if (auto it = streams_.find(stream); it != streams_.end()) it->second.gain = ClampGain(gain);
}

double StreamMixer::Gain(StreamId stream) {
  std::lock_guard lock(mutex_);
  auto it = streams_.find(stream);
  return it == streams_.end() ? 0.0 : it->second.gain;
}

bool StreamMixer::IsPlaying(StreamId stream) {
  std::lock_guard lock(mutex_);
  auto it = streams_.find(stream);
  return it != streams_.end() && it->second.playing && !it->second.ended;
}

void StreamMixer::Close(StreamId stream) {
  std::unique_ptr<StreamSource> doomed;  // destroyed outside the lock
  {
    std::lock_guard lock(mutex_);
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    doomed = std::move(it->second.source);
    streams_.erase(it);
  }
}

void StreamMixer::CloseAll() {
  std::map<StreamId, Stream> doomed;
  {
    std::lock_guard lock(mutex_);
    doomed.swap(streams_);
  }
}

void StreamMixer::MixInto(float* out, size_t frames, int samplesPerSecond) {
  std::lock_guard lock(mutex_);
  if (scratch_.size() < frames * 2) scratch_.resize(frames * 2);
  for (auto& [id, s] : streams_) {
    if (!s.playing || s.ended) continue;
    size_t got = s.source->Render(scratch_.data(), frames, samplesPerSecond);
    if (got < frames) s.ended = true;
    if (got > frames) got = frames;
    const float g = static_cast<float>(s.gain);
    if (g <= 0.0f) continue;
    for (size_t i = 0; i < got * 2; ++i) out[i] += scratch_[i] * g;
  }
}

}  // namespace platform
