#pragma once
// "data\diff.txt": the twelve tuning values as whitespace-separated numbers, in the order of
// `DifficultyValues`. A short or unreadable file leaves the values it does not reach at 0.
#include <string>

#include "matchthree/board/difficulty.h"

namespace winqor {

DifficultyValues ParseDifficultyFile(const std::string& text);

}  // namespace winqor
