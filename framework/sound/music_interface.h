#pragma once
// The framework's music: tracker modules under song ids, each its own looping stream of the audio
// layer, started, stopped and faded step by step (one Update per 10 ms step of the main loop).
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace Vexa {

class MusicInterface {
 public:
  // Update steps of a fade in from silence and of a fade out from full volume.
  static constexpr int kFadeInSteps = 500;
  static constexpr int kFadeOutSteps = 250;

  // A null or silent device makes every LoadMusic fail; the other calls then do nothing.
  explicit MusicInterface(std::shared_ptr<platform::AudioDevice> device);
  virtual ~MusicInterface();
  MusicInterface(const MusicInterface&) = delete;
  MusicInterface& operator=(const MusicInterface&) = delete;

  // False when the file cannot be read or is no module. An id already loaded keeps its song.
  bool LoadMusic(int id, const std::string& fileName);
  // Full volume and playing; a fade that runs goes on from there.
  void PlayMusic(int id);
  // Silent and stopped; a running fade ends.
  void StopMusic(int id);
  void StopAllMusic();
  // Starts the song and fades it up from its current volume.
  void FadeIn(int id);
  // Fades a sounding song down to silence and stops it; a silent song is left alone.
  void FadeOut(int id);
  // The overall music volume 0..1.
  void SetVolume(double volume);
  // One fade step for every song.
  void Update();

  // For tests and the application: the song's volume 0..1, its fade direction (-1, 0, +1), and
  // the channel volume 0..100 the song sounds with. Unknown ids give 0.
  double SongVolume(int id) const;
  int FadeDirection(int id) const;
  int ChannelVolume(int id) const;

 private:
  // Volumes are counted in thousandths so that fades end on their exact step.
  static constexpr int kFull = 1000;
  static constexpr int kFadeInStep = kFull / kFadeInSteps;    // 0.002 a step
  static constexpr int kFadeOutStep = kFull / kFadeOutSteps;  // 0.004 a step
  struct Song {
    platform::StreamId stream = 0;
    int volume = 0;     // thousandths
    int fadeStep = 0;   // thousandths a step; 0 when no fade runs
    int channel = 100;  // the channel volume 0..100
  };
  void SetChannel(Song& song, int channel);

  std::shared_ptr<platform::AudioDevice> device_;
  std::map<int, Song> songs_;
  int globalVolume_ = 100;
};

}  // namespace Vexa
