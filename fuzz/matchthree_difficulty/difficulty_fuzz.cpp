// The difficulty file on arbitrary text: whatever it holds, the loader's check either refuses it
// or every level of both modes has a positive multiplier, a point goal of at least one and finite
// drain values, as the board relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "matchthree/board/difficulty.h"
#include "matchthree/game/difficulty_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const winqor::DifficultyValues diff = winqor::ParseDifficultyFile(text);
  if (winqor::FirstLevelFault(diff, "data\\diff.txt")) return 0;
  for (bool timed : {false, true}) {
    winqor::LevelValues previous;
    for (int level = 0; level < 200; ++level) {
      const winqor::LevelValues values = winqor::GuardedLevel(diff, timed, level, level ? &previous : nullptr);
      if (!(values.pointMultiplier > 0) || !std::isfinite(values.pointMultiplier) || values.levelPoints < 1 ||
          !std::isfinite(values.drainRate) || !std::isfinite(values.drainAccel)) {
        abort();
      }
      previous = values;
    }
  }
  return 0;
}
