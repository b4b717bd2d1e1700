#pragma once
// Whether a windowed program can reach a graphical display. Without one (neither DISPLAY nor
// WAYLAND_DISPLAY set, and no driver chosen explicitly) a program says so in one line on stderr
// and ends with exit code 1, instead of running invisibly or aborting inside its toolkit.
#include <string>

namespace platform {

// Which toolkit opens the program's windows; each has its own variable for an explicit driver
// choice (SDL_VIDEODRIVER, QT_QPA_PLATFORM), which tests and headless runs set.
enum class WindowToolkit { Sdl, Qt };

// The line to print when `program` cannot reach a display; empty when it can.
std::string MissingDisplayMessage(const std::string& program, WindowToolkit toolkit);

// Prints the line on stderr when there is no display; true when the program may go on.
bool CanReachDisplay(const std::string& program, WindowToolkit toolkit);

}  // namespace platform
