#pragma once
// The MIDI music player: one open piece at a time, a queue of pieces to play, a loop flag and an
// auto-play flag. The kernel polls it every tick; it starts the next queued piece once the current
// one no longer plays and restarts a looping piece at its end. Pieces are read into memory and
// rendered by a General MIDI synthesiser as a music stream of the audio layer; positions are in
// milliseconds. A file that cannot be read or is no MIDI file is refused with a line in the log and
// play goes on silent.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/kernel/devices.h"
#include "engine/music/midi_playback.h"
#include "engine/music/synthesiser.h"
#include "engine/music/volume_control.h"
#include "platform/audio.h"

namespace gp {

// (name, message): the kernel's LogEvent.
using TMidiLog = std::function<void(const std::string& name, const std::string& message)>;

struct TItemPlay {
  std::string fileName;
  bool looped = false;
  int position = 0;
};

// GetMode values.
enum TMidiMode : int {
  kMidiNotReady = 0,
  kMidiStopped = 1,
  kMidiPlaying = 2,
  kMidiRecording = 3,
  kMidiSeeking = 4,
  kMidiPaused = 5,
  kMidiOpen = 6,
};

class TGPMidi : public IMidiPlayer {
 public:
  static constexpr int kSamplesPerSecond = 44100;
  // A piece that ended is rendered this long for the notes to die away, then its stream rests.
  static constexpr double kTailMs = 2000;

  // `audio` must outlive the player; the synthesiser is made on the first FindDevices.
  TGPMidi(platform::AudioDevice& audio, TSynthesiserFactory makeSynthesiser, TMidiLog log = {});
  ~TGPMidi() override;
  TGPMidi(const TGPMidi&) = delete;
  TGPMidi& operator=(const TGPMidi&) = delete;

  // IMidiPlayer. FindDevices is true when the audio layer sounds and the synthesiser was made.
  bool FindDevices() override;
  void Poll() override;
  void SetLoop(bool loop) override { loop_ = loop; }
  void SetAutoPlay(bool autoPlay) override { autoPlay_ = autoPlay; }
  bool Queue(const std::string& path, bool loop, int position) override;
  void Play() override;
  void Pause() override;
  void PauseIfPlaying() override;
  void Stop() override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  int GetVolume() override { return volume_.GetVolume(TVolumeControl::kMidiOut); }
  void SetVolume(int volume) override { volume_.SetVolume(TVolumeControl::kMidiOut, volume); }

  void Open();
  void Close();
  void Seek(int position);
  int GetPosition();
  int GetMode();
  bool IsClosed() const { return !open_; }

  bool Loop() const { return loop_; }
  bool AutoPlay() const { return autoPlay_; }
  bool Playing() const { return playing_; }
  const std::string& FileName() const { return fileName_; }
  const std::deque<TItemPlay>& Items() const { return queue_; }
  TVolumeControl& Volumes() { return volume_; }
  platform::StreamId Stream() const { return stream_; }

 private:
  void ApplyGain();

  platform::AudioDevice& audio_;
  TSynthesiserFactory makeSynthesiser_;
  TMidiLog log_;
  std::shared_ptr<ISynthesiser> synth_;
  std::shared_ptr<TMidiPlayback> playback_;
  platform::StreamId stream_ = 0;
  bool open_ = false;
  bool running_ = false;  // the stream is playing
  bool paused_ = false;
  std::string fileName_;
  TVolumeControl volume_;
  bool autoPlay_ = false;
  bool loop_ = false;
  bool playing_ = false;
  bool enabled_ = false;
  std::deque<TItemPlay> queue_;
};

class TGPKernel;
// The kernel's music factory: a player on `audio` with the synthesiser (fluidsynth with the
// General MIDI sound font unless another is given), logging through the kernel's LogEvent.
std::function<std::unique_ptr<IMidiPlayer>()> KernelMidiFactory(platform::AudioDevice& audio, TGPKernel& kernel,
                                                                 TSynthesiserFactory makeSynthesiser = {});

}  // namespace gp
