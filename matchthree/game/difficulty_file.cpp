#include "matchthree/game/difficulty_file.h"

#include <sstream>

namespace winqor {

DifficultyValues ParseDifficultyFile(const std::string& text) {
  DifficultyValues d;
  std::istringstream in(text);
  in >> d.normalPointsBase >> d.normalPointsPerLevel >> d.normalMultiplierBase >> d.normalMultiplierPerLevel >>
      d.timedPointsBase >> d.timedPointsPerLevel >> d.timedMultiplierBase >> d.timedMultiplierPerLevel >>
      d.drainRateBase >> d.drainRatePerLevel >> d.drainAccelBase >> d.drainAccelPerLevel;
  return d;
}

}  // namespace winqor
