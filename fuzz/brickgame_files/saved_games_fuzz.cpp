// Any bytes as the saved-games archive.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "brickgame/panels/saved_games.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    glendrix::SavedGames::ParseSlots(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
  }
  return 0;
}
