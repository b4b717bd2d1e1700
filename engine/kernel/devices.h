#pragma once
// The devices the kernel drives: drawing, sound, input and MIDI music. The SDL-backed ones live
// with the drawing, sound and music wrappers; tests use the recording fakes (fake_devices.h).
#include <memory>
#include <string>

#include "engine/util/geometry.h"

namespace gp {

class TGPKernel;
class TGPStructure;
class TDirectDrawSurface;  // the drawing wrapper's surface

// The back buffer and its presentation.
class IDrawDevice {
 public:
  virtual ~IDrawDevice() = default;
  // Restores lost surfaces; false means this frame cannot be drawn.
  virtual bool RestoreSurfaces() = 0;
  // Copies the back buffer to the screen; 0 on success.
  virtual int Present() = 0;
  // The screen area that receives the back buffer.
  virtual TRect DisplayRect() const = 0;
  virtual TDirectDrawSurface* BackSurface() = 0;
};

// One playable sound (a wave item of the sound registry).
class ISoundBuffer {
 public:
  virtual ~ISoundBuffer() = default;
  virtual bool Looped() const = 0;
  virtual void SetLooped(bool looped) = 0;  // a change stops the sound first
  virtual void Set3DPosition(float x, float y, float z) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// The sound device: present or not, with or without 3-D positioning. Sounds are posted at screen
// positions; the device's 3-D mapping turns them into places around the listener.
class ISoundDevice {
 public:
  virtual ~ISoundDevice() = default;
  virtual bool Is3D() const = 0;
  virtual void Set3D(bool on) = 0;
  // A sound at (x, y, z) is placed at ((x - originX) * scaleX, (y - originY) * scaleY, (z - originZ) * scaleZ).
  virtual void Set3DMapping(int originX, int originY, double scaleX, double scaleY, double scaleZ, int originZ) = 0;
  // The sound buffers made on the device.
  virtual int BufferCount() const = 0;
};

// Sounds by the number the game computes for a class, or by the current animation of an object:
// the engine's wave list. A failing look-up switches sound off in the kernel and gives nothing.
class ISoundRegistry {
 public:
  virtual ~ISoundRegistry() = default;
  virtual ISoundBuffer* SoundByNumber(int classId, int number, TGPKernel& kernel) = 0;
  virtual ISoundBuffer* SoundForObject(int classId, TGPStructure& object, TGPKernel& kernel) = 0;
  // The volume shared by every sound of the list, in hundredths of a dB (0 full).
  virtual int Volume() const = 0;
  virtual void SetVolume(int volume) = 0;
};

// The input component; the kernel only keeps it and hands it to the game's input callback.
class IInputDevice {
 public:
  virtual ~IInputDevice() = default;
};

// The MIDI player. Music is off until SetEnabled(true); while it is off every command except
// Stop does nothing, but Queue still fills the queue.
class IMidiPlayer {
 public:
  virtual ~IMidiPlayer() = default;
  // Looks for a MIDI-out device with volume control; true when music can play.
  virtual bool FindDevices() = 0;
  virtual void Poll() = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetAutoPlay(bool autoPlay) = 0;
  // Queues a file (full path) to play at the next poll; false when nothing was queued.
  virtual bool Queue(const std::string& path, bool loop, int position) = 0;
  // Plays the open piece; after Pause it goes on where it stood.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Pauses only when the piece is playing (the application lost the focus).
  virtual void PauseIfPlaying() = 0;
  virtual void Stop() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  // The music volume, 0..65535 (this program's own gain).
  virtual int GetVolume() = 0;
  virtual void SetVolume(int volume) = 0;
};

}  // namespace gp
