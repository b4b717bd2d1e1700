// The brick-breaking game.
#include "brickgame/app/program.h"

int main(int argc, char** argv) {
  glendrix::ProgramOptions options;
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  return glendrix::RunGlendrix(options);
}
