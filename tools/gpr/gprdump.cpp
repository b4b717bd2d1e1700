// gprdump [format] <file>: prints a stored archive, class list, component records, level set,
// data stream, interface description or sound list (listwave, which must be named) as the text
// source gprpack reads. Without a format it is told by the file's
// signature.
#include <cstdio>
#include <exception>

#include "platform/files.h"
#include "tools/gpr/formats.h"

int main(int argc, char** argv) {
  gpr::Format format{};
  bool given = argc == 3;
  if ((argc != 2 && argc != 3) || (given && !gpr::FormatFromName(argv[1], format))) {
    std::fprintf(stderr, "usage: gprdump [archive|classlist|component|levelset|datastream|interface|listwave] <file>\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    std::fprintf(stderr, "gprdump: cannot read %s\n", path);
    return 1;
  }
  if (!given) format = gpr::DetectFormat(*bytes);
  try {
    std::string text = gpr::Dump(format, *bytes);
    std::fwrite(text.data(), 1, text.size(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gprdump: %s: %s\n", path, e.what());
    return 1;
  }
  return 0;
}
