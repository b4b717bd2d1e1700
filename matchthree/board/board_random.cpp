#include "matchthree/board/board_random.h"

namespace winqor {

int SeededRandom::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & kRandMax);
}

int ScriptedRandom::Next() {
  if (script_.empty()) return fallback_.Next();
  int value = script_.front();
  script_.pop_front();
  return value;
}

}  // namespace winqor
