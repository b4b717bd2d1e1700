#pragma once
// The glendrix program: the SDL window, the devices and the event loop around the main form.
// The loop serves the engine's timer hand-over, the window's events and the commands a second
// start of the program sends ("glendrix_Restore" brings this copy to the front,
// "glendrix_Terminate" ends it).
#include <functional>
#include <string>
#include <vector>

namespace glendrix {

class TDlg_Glendrix;

inline constexpr const char* kRestoreCommand = "glendrix_Restore";
inline constexpr const char* kTerminateCommand = "glendrix_Terminate";

// The guard's name: "glendrix", made private to the data folder when GAMES_DATA_DIR chooses one,
// so that copies writing one data folder are one instance.
std::string InstanceName();

struct ProgramOptions {
  std::vector<std::string> arguments;  // without the program name
  // Runs once every pass of the event loop (tests watch the form and post events).
  std::function<void(TDlg_Glendrix& form)> onLoopPass;
};

// Returns the exit code: 0 after a clean shutdown (also for a second copy that woke the first),
// 1 without a display, 2 when the start-up gave up with one of its messages.
int RunGlendrix(const ProgramOptions& options);

}  // namespace glendrix
