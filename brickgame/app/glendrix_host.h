#pragma once
// What the main form needs of the system it runs on: the window, the devices, the folders, the
// single-instance guard, message boxes and the end of the program. The program's SDL host gives
// the real ones; tests give fakes that record what the form asked for.
#include <functional>
#include <memory>
#include <string>

#include "brickgame/app/message_box.h"
#include "brickgame/app/system_info.h"
#include "engine/music/synthesiser.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/launcher.h"

namespace gp {
class T_DXForm;
}

namespace glendrix {

class IGlendrixHost : public IMessageBoxHost {
 public:
  // The single-instance guard: false when another copy runs (it has been asked to come to the
  // front and this copy is to end).
  virtual bool CheckSingleInstance() = 0;
  // The program's own folder (with a trailing '/'), where its data lies.
  virtual std::string ProgramFolder() = 0;
  // Where the program writes its files (Exception.Log); created when missing, empty if it cannot be.
  virtual std::string DataFolder() = 0;
  // The root of the settings store.
  virtual std::string ConfigRoot() = 0;
  // Today's date, "YYYY-MM-DD".
  virtual std::string Today() = 0;

  virtual gp::T_DXForm& Form() = 0;
  virtual SystemInfoRecord ReadSystemInfo(int parts) = 0;
  // A system message box with an Ok button.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;

  virtual platform::Clock& Clock() = 0;
  virtual platform::AudioDevice& Audio() = 0;
  virtual gp::TSynthesiserFactory Synthesiser() = 0;
  virtual platform::Launcher& Launcher() = 0;
  // Wakes the event loop for a timer hand-over; the host serves the kernel's gate there.
  virtual std::function<void()> WakeMainLoop() { return {}; }
  virtual bool StartTimerThread() { return true; }

  // The boss key: the window is minimised and restored.
  virtual void MinimizeWindow() = 0;
  virtual void RestoreWindow() = 0;
};

}  // namespace glendrix
