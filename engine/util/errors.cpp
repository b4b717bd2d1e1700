#include "engine/util/errors.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace gp {

EListError::EListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertAssign::EConvertAssign(const std::string& source, const std::string& target)
    : EConvertError("Cannot assign a " + source + " to a " + target) {}

void CheckListIndex(long long index, long long count) {
  if (index < 0 || index >= count) throw EListError(index);
}

int StrToInt(const std::string& text) {
  auto fail = [&]() -> int { throw EConvertError("'" + text + "' is not a valid integer value"); };
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= n) return fail();
  long long value = 0;
  for (; i < n; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
    else return fail();
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return fail();
  }
  if (negative) value = -value;
  // Hexadecimal texts may give the full 32-bit pattern.
  if (base == 16 && value > INT_MAX) value -= 0x100000000LL;
  if (value < INT_MIN || value > INT_MAX) return fail();
  return static_cast<int>(value);
}

}  // namespace gp
