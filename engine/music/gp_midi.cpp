#include "engine/music/gp_midi.h"

#include <cmath>
#include <exception>

#include "engine/music/fluid_synthesiser.h"
#include "engine/kernel/kernel.h"

namespace gp {

TGPMidi::TGPMidi(platform::AudioDevice& audio, TSynthesiserFactory makeSynthesiser, TMidiLog log)
    : audio_(audio), makeSynthesiser_(std::move(makeSynthesiser)), log_(std::move(log)) {
  volume_.onChange = [this](int kind, double) {
    if (kind == TVolumeControl::kMidiOut) ApplyGain();
  };
}

TGPMidi::~TGPMidi() { Close(); }

bool TGPMidi::FindDevices() {
  volume_.FindDevices();
  if (!audio_.IsAudible()) return false;
  if (!synth_ && makeSynthesiser_) {
    try {
      synth_ = makeSynthesiser_(kSamplesPerSecond);
    } catch (const std::exception& e) {
      if (log_) log_("TGPMidi", std::string("No music: ") + e.what());
    }
  }
  return synth_ != nullptr;
}

void TGPMidi::ApplyGain() {
  if (stream_ != 0) audio_.SetStreamGain(stream_, volume_.Gain(TVolumeControl::kMidiOut));
}

void TGPMidi::Close() {
  if (!open_) return;
  audio_.CloseStream(stream_);  // the audio thread renders it no more once this returns
  stream_ = 0;
  playback_.reset();
  open_ = false;
  running_ = false;
  paused_ = false;
}

void TGPMidi::Open() {
  Close();
  if (!enabled_ || !synth_) return;
  try {
    auto playback = std::make_shared<TMidiPlayback>(ReadMidiFile(fileName_), synth_, kSamplesPerSecond);
    const platform::StreamId stream = audio_.OpenStream(TMidiPlayback::Stream(playback));
    if (stream == 0) return;
    playback_ = std::move(playback);
    stream_ = stream;
    open_ = true;
    ApplyGain();
  } catch (const std::exception& e) {
    if (log_) log_("TGPMidi", "Cannot play \"" + fileName_ + "\": " + e.what());
  }
}

void TGPMidi::Play() {
  if (!enabled_ || !open_) return;
  audio_.PlayStream(stream_);
  running_ = true;
  paused_ = false;
  playing_ = true;
}

void TGPMidi::Stop() {
  if (!open_) return;
  audio_.StopStream(stream_);
  running_ = false;
  paused_ = false;
  playing_ = false;
  Seek(0);
}

void TGPMidi::Pause() {
  if (!enabled_ || !open_) return;
  audio_.StopStream(stream_);
  running_ = false;
  paused_ = true;
  playing_ = false;
}

void TGPMidi::PauseIfPlaying() {
  if (enabled_ && open_ && GetMode() == kMidiPlaying) Pause();
}

void TGPMidi::Seek(int position) {
  if (!enabled_ || !open_) return;
  // Seeking leaves the piece stopped at the new place.
  audio_.StopStream(stream_);
  running_ = false;
  paused_ = false;
  playback_->Seek(position);
}

int TGPMidi::GetPosition() {
  if (!enabled_) return -1;
  if (!open_) return 0;
  return static_cast<int>(std::lround(playback_->PositionMs()));
}

int TGPMidi::GetMode() {
  if (!enabled_ || !open_) return kMidiNotReady;
  if (running_ && !playback_->Ended()) return kMidiPlaying;
  return paused_ ? kMidiPaused : kMidiStopped;
}

void TGPMidi::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (!enabled) {
    Close();
    enabled_ = false;
    return;
  }
  enabled_ = true;
  if (!fileName_.empty()) {
    Open();
    if (autoPlay_) Play();
  }
}

void TGPMidi::Poll() {
  if (!enabled_) return;
  if (open_ && running_ && playback_->MsPastEnd() >= kTailMs) audio_.StopStream(stream_);
  if (GetMode() != kMidiPlaying && !queue_.empty()) {
    TItemPlay item = std::move(queue_.front());
    queue_.pop_front();
    loop_ = item.looped;
    fileName_ = item.fileName;
    Open();
    if (item.position != 0) Seek(item.position);
    if (autoPlay_) Play();
  }
  if (loop_ && playing_ && GetMode() != kMidiPlaying) {
    Seek(0);
    Play();
  }
}

bool TGPMidi::Queue(const std::string& name, bool loop, int position) {
  if (name == fileName_) return false;
  if (loop) {
    for (const TItemPlay& item : queue_) {
      if (item.looped && item.fileName == name) return false;
    }
    std::erase_if(queue_, [&](const TItemPlay& item) { return item.looped && item.fileName != name; });
    if (loop_ && !fileName_.empty()) Stop();
    queue_.push_back(TItemPlay{name, true, position});
    return true;
  }
  const int resumeAt = GetPosition();
  Stop();
  queue_.push_front(TItemPlay{name, false, 0});
  if (!fileName_.empty()) {
    if (loop_) {
      queue_.push_back(TItemPlay{fileName_, true, resumeAt});
    } else {
      queue_.insert(queue_.begin() + 1, TItemPlay{fileName_, false, resumeAt});
    }
  }
  return true;
}

std::function<std::unique_ptr<IMidiPlayer>()> KernelMidiFactory(platform::AudioDevice& audio, TGPKernel& kernel,
                                                                 TSynthesiserFactory makeSynthesiser) {
  if (!makeSynthesiser) makeSynthesiser = [](int rate) { return MakeFluidSynthesiser(rate); };
  return [&audio, &kernel, makeSynthesiser]() -> std::unique_ptr<IMidiPlayer> {
    return std::make_unique<TGPMidi>(audio, makeSynthesiser, [&kernel](const std::string& name, const std::string& message) {
      kernel.LogEvent(name, message);
    });
  };
}

}  // namespace gp
