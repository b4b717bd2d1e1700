#include "engine/music/midi_playback.h"

#include <algorithm>
#include <cmath>

namespace gp {
namespace {

class TMidiStream : public platform::StreamSource {
 public:
  explicit TMidiStream(std::shared_ptr<TMidiPlayback> playback) : playback_(std::move(playback)) {}
  // Never fewer frames than asked: the player, not the audio layer, decides when a piece ends.
  size_t Render(float* out, size_t frames, int /*samplesPerSecond*/) override {
    playback_->Render(out, frames);
    return frames;
  }

 private:
  std::shared_ptr<TMidiPlayback> playback_;
};

}  // namespace

TMidiPlayback::TMidiPlayback(TMidiSong song, std::shared_ptr<ISynthesiser> synth, int samplesPerSecond)
    : song_(std::move(song)), synth_(std::move(synth)), msPerFrame_(1000.0 / std::max(1, samplesPerSecond)) {
  synth_->Reset();
}

std::unique_ptr<platform::StreamSource> TMidiPlayback::Stream(std::shared_ptr<TMidiPlayback> playback) {
  return std::make_unique<TMidiStream>(std::move(playback));
}

void TMidiPlayback::Seek(double ms) {
  std::lock_guard lock(mutex_);
  positionMs_ = std::clamp(std::isfinite(ms) ? ms : 0.0, 0.0, song_.durationMs);
  synth_->Reset();
  next_ = 0;
  msPastEnd_ = 0;
  // Bring every channel to the state it has at that time, without the notes.
  while (next_ < song_.events.size() && song_.events[next_].timeMs < positionMs_) {
    const TMidiEvent& e = song_.events[next_++];
    if (e.Kind() == 0xB0 || e.Kind() == 0xC0 || e.Kind() == 0xE0) synth_->Message(e.status, e.data1, e.data2);
  }
}

double TMidiPlayback::PositionMs() {
  std::lock_guard lock(mutex_);
  return positionMs_;
}

double TMidiPlayback::MsPastEnd() {
  std::lock_guard lock(mutex_);
  return msPastEnd_;
}

bool TMidiPlayback::Ended() {
  std::lock_guard lock(mutex_);
  return next_ >= song_.events.size() && positionMs_ >= song_.durationMs;
}

void TMidiPlayback::SendDueEvents() {
  while (next_ < song_.events.size() && song_.events[next_].timeMs <= positionMs_) {
    const TMidiEvent& e = song_.events[next_++];
    synth_->Message(e.status, e.data1, e.data2);
  }
}

void TMidiPlayback::Render(float* out, size_t frames) {
  std::lock_guard lock(mutex_);
  size_t done = 0;
  while (done < frames) {
    SendDueEvents();
    // Frames up to the next event (at least one), or all that are left.
    size_t run = frames - done;
    if (next_ < song_.events.size()) {
      const double until = song_.events[next_].timeMs - positionMs_;
      run = std::clamp<size_t>(static_cast<size_t>(std::ceil(until / msPerFrame_)), 1, run);
    }
    synth_->Render(out + 2 * done, run);
    done += run;
    const double ms = positionMs_ + static_cast<double>(run) * msPerFrame_;
    if (ms > song_.durationMs) msPastEnd_ += ms - std::max(positionMs_, song_.durationMs);
    positionMs_ = std::min(ms, song_.durationMs);
  }
  SendDueEvents();
}

}  // namespace gp
