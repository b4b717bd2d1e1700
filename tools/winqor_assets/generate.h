#pragma once
// Writes every file the match-three game reads into its folder: images\ (the picture table, PNG),
// data\ (image-font descriptions and the difficulty file), sounds\ (WAV) and music\ (modules).
#include <string>
#include <vector>

namespace winqor_assets {

// A text the game draws in one of its image fonts inside a box of fixed width; the font's strip
// is rendered so that the text fits.
struct BoxedText {
  int picture;  // the font strip's number in the picture table
  std::string text;
  int boxWidth;
};
const std::vector<BoxedText>& BoxedTexts();

// The difficulty file's twelve values, tuned for a fair game.
std::string DifficultyFile();

// Writes everything below `folder`, creating the sub-folders; false with the reason in `error`.
bool GenerateAll(const std::string& folder, std::string* error);

}  // namespace winqor_assets
