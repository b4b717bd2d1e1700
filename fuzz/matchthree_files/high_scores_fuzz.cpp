// The high-score reader on arbitrary bytes: it always gives tables with names of at most 255
// bytes, and tables it gives are written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "matchthree/scores/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int32_t kToday = 125 * 366 + 40;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const winqor::HighScoreTables tables = winqor::DecodeHighScores(bytes, kToday);
  for (const auto& mode : tables.modes) {
    if (mode.today.name.size() > winqor::kMaxScoreNameBytes) abort();
    for (const auto& place : mode.allTime) {
      if (place.name.size() > winqor::kMaxScoreNameBytes) abort();
    }
  }
  if (winqor::DecodeHighScores(winqor::EncodeHighScores(tables, kToday), kToday) != tables) abort();
  return 0;
}
