// Compiled "_CPC" scripts: loading, then running every section for an object without a kernel.
#include <string>

#include "engine/core/sprite.h"
#include "engine/data/stream.h"
#include "engine/script/code.h"
#include "fuzz/engine_common/input.h"

namespace {

std::string Word(int32_t w) {
  std::string out;
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((static_cast<uint32_t>(w) >> (8 * k)) & 0xFF));
  return out;
}

// VAR declares "N" (INTEGER) and a phantom; ONCREATE binds, sets and attaches it and reads a
// property operand; ONBIRTH binds and creates an object and posts a sound.
std::string Fixture() {
  std::string var = Word(1111) + Word(1) + Word('N') + Word(1) + Word(1111) + Word(1) + Word('P') + Word(6);
  std::string create = Word(6) + Word(1) + Word(2) + Word(0) + Word(5) + Word(6) + Word(2) + Word(2) + Word(-1) +
                       Word(2) + Word(0) + Word(1) + Word('X') + Word(6) + Word(3) + Word(2) + Word(0) + Word(5) +
                       Word(42);
  std::string birth = Word(7) + Word(1) + Word(1) + Word(-1) + Word(0) + Word(9) + Word(7) + Word(2) + Word(1) +
                      Word(-1) + Word(2) + Word(-1) + Word(7) + Word(7) + Word(5) + Word(0) + Word(-1) + Word(3) +
                      Word(-1) + Word(1) + Word(-1) + Word(0);
  auto section = [](int index, const std::string& words) {
    return Word(index) + Word(static_cast<int32_t>(words.size() / 4)) + words;
  };
  return "_CPC" + Word(3) + section(1, var) + section(2, create) + section(12, birth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = Fixture();
  gp::TMemoryStream stream(fuzzing::Input(data, size, fixture));
  gp::TGPSprite self(nullptr, 1);
  gp::TGPCode code(&self, nullptr);
  try {
    code.LoadFrom(stream);
  } catch (const gp::Exception&) {
  }
  for (int i = 1; i <= gp::kScriptSections; ++i) {
    try {
      code.RunSection(gp::ScriptSectionName(i));
    } catch (const gp::Exception&) {
    }
  }
  return 0;
}
