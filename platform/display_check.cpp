#include "platform/display_check.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::string MissingDisplayMessage(const std::string& program, WindowToolkit toolkit) {
  const char* driverVariable = toolkit == WindowToolkit::Sdl ? "SDL_VIDEODRIVER" : "QT_QPA_PLATFORM";
  if (IsSet(driverVariable) || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
  return program + ": needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set (nor " +
         driverVariable + ")";
}

bool CanReachDisplay(const std::string& program, WindowToolkit toolkit) {
  const std::string message = MissingDisplayMessage(program, toolkit);
  if (message.empty()) return true;
  std::fprintf(stderr, "%s\n", message.c_str());
  return false;
}

}  // namespace platform
