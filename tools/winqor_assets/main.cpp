// winqor_assets <folder>: writes the match-three game's pictures, fonts, sounds, music and
// difficulty file into the folder (the game's own).
#include <cstdio>
#include <string>

#include "tools/winqor_assets/generate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: winqor_assets <output folder>\n");
    return 2;
  }
  std::string error;
  if (!winqor_assets::GenerateAll(argv[1], &error)) {
    std::fprintf(stderr, "winqor_assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
