// Any bytes as the data-folder copy of the key configuration.
#include <cstddef>
#include <cstdint>
#include <string>

#include "brickgame/input/key_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  glendrix::ParseKeyConfigFile(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
