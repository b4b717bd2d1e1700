#pragma once
// A synthesiser for tests: it logs the messages and renders a constant level while a note sounds.
#include <string>
#include <vector>

#include "engine/music/synthesiser.h"

namespace gp {

class TFakeSynthesiser : public ISynthesiser {
 public:
  static constexpr float kLevel = 0.25f;
  void Message(uint8_t status, uint8_t data1, uint8_t data2) override;
  void Reset() override;
  void Render(float* out, size_t frames) override;
  std::vector<std::string> log;  // "90 3c 64", "reset"
  int soundingNotes = 0;
  size_t framesRendered = 0;
};

}  // namespace gp
