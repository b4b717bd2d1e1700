#include "platform/debug_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

bool DebugOutputOn() {
  const char* value = std::getenv("GAMES_DEBUG");
  return value && std::strcmp(value, "1") == 0;
}

void DebugOutput(const char* format, ...) {
  if (!DebugOutputOn()) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

}  // namespace platform
