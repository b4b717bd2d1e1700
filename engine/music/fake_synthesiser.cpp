#include "engine/music/fake_synthesiser.h"

#include <algorithm>
#include <cstdio>

namespace gp {

void TFakeSynthesiser::Message(uint8_t status, uint8_t data1, uint8_t data2) {
  char text[16];
  std::snprintf(text, sizeof text, "%02x %02x %02x", status, data1, data2);
  log.emplace_back(text);
  const int kind = status & 0xF0;
  if (kind == 0x90 && data2 > 0) ++soundingNotes;
  if ((kind == 0x80 || (kind == 0x90 && data2 == 0)) && soundingNotes > 0) --soundingNotes;
}

void TFakeSynthesiser::Reset() {
  log.emplace_back("reset");
  soundingNotes = 0;
}

void TFakeSynthesiser::Render(float* out, size_t frames) {
  std::fill(out, out + 2 * frames, soundingNotes > 0 ? kLevel : 0.0f);
  framesRendered += frames;
}

}  // namespace gp
