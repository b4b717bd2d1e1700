// gprpack <format> <source> <output>: packs a text source into an archive, a class list,
// component records, a level set, a data stream, an interface description or a sound list.
// Formats: archive, classlist, component,
// levelset, datastream, interface, listwave.
#include <cstdio>
#include <exception>

#include "platform/files.h"
#include "tools/gpr/formats.h"

int main(int argc, char** argv) {
  gpr::Format format;
  if (argc != 4 || !gpr::FormatFromName(argv[1], format)) {
    std::fprintf(stderr, "usage: gprpack archive|classlist|component|levelset|datastream|interface|listwave <source> <output>\n");
    return 2;
  }
  std::string sourcePath = argv[2];
  auto source = platform::ReadWholeFile(sourcePath);
  if (!source) {
    std::fprintf(stderr, "gprpack: cannot read %s\n", sourcePath.c_str());
    return 1;
  }
  size_t slash = sourcePath.rfind('/');
  std::string folder = slash == std::string::npos ? "." : sourcePath.substr(0, slash);
  try {
    std::string bytes = gpr::Pack(format, *source, folder);
    if (!platform::WriteFileAtomically(argv[3], bytes)) {
      std::fprintf(stderr, "gprpack: cannot write %s\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gprpack: %s: %s\n", sourcePath.c_str(), e.what());
    return 1;
  }
  return 0;
}
