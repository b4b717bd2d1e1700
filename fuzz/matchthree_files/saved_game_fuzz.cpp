// The saved-game reader on arbitrary bytes: it refuses or accepts, and what it accepts is a game a
// board can take, written back to the very same bytes apart from the padding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "matchthree/savegame/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const winqor::DecodedSavedGame decoded = winqor::DecodeSavedGame(bytes);
  if (!decoded.game) {
    if (decoded.error.empty()) abort();
    return 0;
  }
  const std::string again = winqor::EncodeSavedGame(*decoded.game);
  if (again.size() != size) abort();
  const winqor::DecodedSavedGame twice = winqor::DecodeSavedGame(again);
  if (!twice.game || winqor::EncodeSavedGame(*twice.game) != again) abort();
  for (const auto& row : decoded.game->cells) {
    for (const auto& gem : row) {
      if (gem && (gem->color < 0 || gem->color > 6 || gem->shrinkFrame > 5)) abort();
    }
  }
  return 0;
}
