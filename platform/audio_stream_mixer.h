#pragma once
// The music streams of an audio device, mixed together: each stream has its own gain and its own
// paused or playing state. Shared by the SDL back end (which calls Mix on its audio thread) and the
// recording fake (whose tests call Mix to hear what would sound).
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace platform {

class StreamMixer {
 public:
  StreamId Open(std::unique_ptr<StreamSource> source);
  void Play(StreamId stream);
  void Stop(StreamId stream);
  void SetGain(StreamId stream, double gain);
  bool IsPlaying(StreamId stream);
  void Close(StreamId stream);
  void CloseAll();

  // Adds the playing streams, each times its gain, to `out` (interleaved stereo, `frames` frames).
  // A source that ends is marked ended and rendered no more.
  void MixInto(float* out, size_t frames, int samplesPerSecond);

  // The gain a stream was last given (0 for an unknown stream).
  double Gain(StreamId stream);

 private:
  struct Stream {
    std::unique_ptr<StreamSource> source;
    double gain = 0.0;
    bool playing = false;
    bool ended = false;
  };
  std::mutex mutex_;
  std::map<StreamId, Stream> streams_;
  std::vector<float> scratch_;
  StreamId nextId_ = 1;
};

// Clamps a gain to 0..1; NaN gives 0.
double ClampGain(double gain);

}  // namespace platform
