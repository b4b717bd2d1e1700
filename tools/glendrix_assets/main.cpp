// glendrix_assets <sources folder> <music folder>: draws the brick game's pictures, synthesises its
// sounds, writes its class descriptions into <sources folder>/gen/ beside the archive sources,
// and its MIDI pieces into <music folder>.
#include <cstdio>
#include <string>

#include "tools/glendrix_assets/generate.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: glendrix_assets <sources folder> <music folder>\n");
    return 2;
  }
  std::string error;
  if (!glendrix_assets::Generate(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "glendrix_assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
