#pragma once
// Writes every file the match-three game reads into its folder: images\ (the picture table, PNG),
// data\ (image-font descriptions and the difficulty file), sounds\ (WAV) and music\ (modules).
#include <string>

namespace winqor_assets {

// The difficulty file's twelve values, tuned for a fair game.
std::string DifficultyFile();

// Writes everything below `folder`, creating the sub-folders; false with the reason in `error`.
bool GenerateAll(const std::string& folder, std::string* error);

}  // namespace winqor_assets
