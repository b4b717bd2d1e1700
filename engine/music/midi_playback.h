#pragma once
// One piece playing on a synthesiser: the play position in milliseconds, seeking, and the
// stream source the audio layer renders it through (on its audio thread, under the lock).
#include <memory>
#include <mutex>

#include "engine/music/midi_file.h"
#include "engine/music/synthesiser.h"
#include "platform/audio.h"

namespace gp {

class TMidiPlayback {
 public:
  // The synthesiser is shared with the player, which reuses it for the next piece once this
  // one's stream is closed.
  TMidiPlayback(TMidiSong song, std::shared_ptr<ISynthesiser> synth, int samplesPerSecond);

  // Moves to `ms` (clamped to the piece): every sound stops, and the programs, controllers and
  // bends set before that time are sent again.
  void Seek(double ms);
  double PositionMs();
  bool Ended();
  // How long the synthesiser's tails have sounded since the end.
  double MsPastEnd();
  double DurationMs() const { return song_.durationMs; }

  // Renders `frames` frames and moves on; after the end only the synthesiser's tails sound.
  void Render(float* out, size_t frames);

  // A stream source on this playback for the audio layer.
  static std::unique_ptr<platform::StreamSource> Stream(std::shared_ptr<TMidiPlayback> playback);

 private:
  void SendDueEvents();

  std::mutex mutex_;
  TMidiSong song_;
  std::shared_ptr<ISynthesiser> synth_;
  double msPerFrame_;
  double positionMs_ = 0;
  size_t next_ = 0;  // the first event not sent yet
  double msPastEnd_ = 0;
};

}  // namespace gp
