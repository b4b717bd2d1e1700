#pragma once
// 16.16 fixed-point numbers: positions, velocities and speeds of sprites and game objects.
#include <cstdint>

namespace gp {

// A 16-bit fraction below a signed 16-bit integer part, kept as one 32-bit value.
class TFixed {
 public:
  constexpr TFixed() = default;
  static constexpr TFixed FromRaw(int32_t raw) { return TFixed(raw); }
  // Whole number with fraction 0; throws ERangeError outside -32768..32767.
  static TFixed FromInt(int32_t whole);
  // Round(value * 65536) (halves to even); throws ERangeError outside 32 bits.
  static TFixed FromReal(double value);

  constexpr int32_t Raw() const { return raw_; }
  constexpr int16_t IntegerPart() const { return static_cast<int16_t>(raw_ >> 16); }
  constexpr uint16_t Fraction() const { return static_cast<uint16_t>(raw_ & 0xFFFF); }
  // The integer part, plus 1 when the fraction's top bit is set.
  constexpr int32_t Rounded() const { return IntegerPart() + ((raw_ & 0x8000) != 0 ? 1 : 0); }
  constexpr double AsReal() const { return raw_ / 65536.0; }

  // Adds raw 16.16 steps; the 32-bit value wraps like the run time's unchecked addition.
  void AddRaw(int32_t delta) {
    raw_ = static_cast<int32_t>(static_cast<uint32_t>(raw_) + static_cast<uint32_t>(delta));
  }

  friend constexpr bool operator==(TFixed, TFixed) = default;

 private:
  constexpr explicit TFixed(int32_t raw) : raw_(raw) {}
  int32_t raw_ = 0;
};

// Throws ERangeError unless the value fits a signed 16-bit number.
int16_t CheckSmallint(int64_t value);

// Integer division truncating toward zero, as the engine's div does (map cells: x div 64).
constexpr int32_t DivTrunc(int32_t a, int32_t b) { return a / b; }

}  // namespace gp
