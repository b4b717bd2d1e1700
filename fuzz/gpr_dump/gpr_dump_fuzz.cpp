// gprdump's text forms of interface descriptions and sound lists: any bytes either dump, and the
// dump packs again, or are refused with an exception; a dumped sound list packs into its bytes.
#include <cstdlib>
#include <stdexcept>

#include "fuzz/engine_common/input.h"
#include "tools/gpr/formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string interface = gpr::PackInterface(
      "header signature \"ZQK\" version 1 caption \"\" classlist \"\" companion \"\"\nbody\nobject A:TGPForm\nName=A\nend\n");
  static const std::string sounds = gpr::PackListWave("bases 1 2 3 4 5 6 7\nsound \"a\"\nsound \"\"\n");
  const bool list = size > 0 && (data[0] & 0x80);
  std::string bytes = fuzzing::Input(data, size, list ? sounds : interface);
  try {
    if (list) {
      if (gpr::PackListWave(gpr::DumpListWave(bytes)) != bytes) std::abort();
    } else {
      gpr::PackInterface(gpr::DumpInterface(bytes));
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
