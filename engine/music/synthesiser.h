#pragma once
// What turns MIDI channel messages into sound: a General MIDI synthesiser rendering stereo
// frames. The music player drives it from one thread at a time (under its own lock).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/util/errors.h"

namespace gp {

class ESynthesiserError : public Exception {
 public:
  using Exception::Exception;
};

class ISynthesiser {
 public:
  virtual ~ISynthesiser() = default;
  // A channel message (status 0x80..0xEF with its data bytes).
  virtual void Message(uint8_t status, uint8_t data1, uint8_t data2) = 0;
  // Every sound off and every channel back to its start (programs, controllers, bend).
  virtual void Reset() = 0;
  // Interleaved stereo floats, -1..1, at the rate the synthesiser was made for.
  virtual void Render(float* out, size_t frames) = 0;
};

// Makes the synthesiser for a sample rate; throws ESynthesiserError when it cannot.
using TSynthesiserFactory = std::function<std::unique_ptr<ISynthesiser>(int samplesPerSecond)>;

}  // namespace gp
