#include "engine/util/format.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <cstdlib>

namespace gp {
namespace {

struct Directive {
  bool leftJustify = false;
  int width = -1;
  int precision = -1;
  char type = 0;
};

class Formatter {
 public:
  Formatter(const std::string& format, const TFormatArgs& args) : format_(format), args_(args) {}

  std::optional<std::string> Run() {
    std::string out;
    while (pos_ < format_.size()) {
      const char c = format_[pos_++];
      if (c != '%') {
        out += c;
        continue;
      }
      if (pos_ < format_.size() && format_[pos_] == '%') {
        out += '%';
        ++pos_;
        continue;
      }
      Directive d;
      if (!Parse(d)) return std::nullopt;
      std::optional<std::string> piece = Convert(d);
      if (!piece) return std::nullopt;
      Pad(*piece, d);
      out += *piece;
    }
    return out;
  }

 private:
  // A number or "*" (taken from the arguments); -1 when neither is there.
  bool Number(int& value) {
    if (pos_ < format_.size() && format_[pos_] == '*') {
      ++pos_;
      const TFormatArg* arg = NextArg();
      if (arg == nullptr || !std::holds_alternative<int64_t>(*arg)) return false;
      const int64_t v = std::get<int64_t>(*arg);
      if (v < 0 || v > kMaxFormatWidth) return false;
      value = static_cast<int>(v);
      return true;
    }
    value = -1;
    int64_t v = 0;
    bool any = false;
    while (pos_ < format_.size() && std::isdigit(static_cast<unsigned char>(format_[pos_]))) {
      v = v * 10 + (format_[pos_++] - '0');
      if (v > kMaxFormatWidth) return false;
      any = true;
    }
    if (any) value = static_cast<int>(v);
    return true;
  }

  bool Parse(Directive& d) {
    int first = -1;
    if (!Number(first)) return false;
    if (pos_ < format_.size() && format_[pos_] == ':') {
      if (first < 0) return false;
      ++pos_;
      next_ = static_cast<size_t>(first);
      first = -1;
    }
    if (first < 0) {
      if (pos_ < format_.size() && format_[pos_] == '-') {
        d.leftJustify = true;
        ++pos_;
      }
      if (!Number(d.width)) return false;
    } else {
      d.width = first;
    }
    if (pos_ < format_.size() && format_[pos_] == '.') {
      ++pos_;
      if (!Number(d.precision)) return false;
      if (d.precision < 0) d.precision = 0;
    }
    if (pos_ >= format_.size()) return false;
    d.type = static_cast<char>(std::tolower(static_cast<unsigned char>(format_[pos_++])));
    return true;
  }

  const TFormatArg* NextArg() {
    if (next_ >= args_.size()) return nullptr;
    return &args_[next_++];
  }

  std::optional<std::string> Convert(const Directive& d) {
    const TFormatArg* arg = NextArg();
    if (arg == nullptr) return std::nullopt;
    switch (d.type) {
      case 'd': case 'u': case 'x': {
        if (!std::holds_alternative<int64_t>(*arg)) return std::nullopt;
        return Integer(std::get<int64_t>(*arg), d);
      }
      case 's': {
        if (!std::holds_alternative<std::string>(*arg)) return std::nullopt;
        const std::string& s = std::get<std::string>(*arg);
        return d.precision >= 0 && static_cast<size_t>(d.precision) < s.size() ? s.substr(0, d.precision) : s;
      }
      case 'f': case 'n': case 'e': case 'g': {
        double v = 0;
        if (std::holds_alternative<double>(*arg)) {
          v = std::get<double>(*arg);
        } else {
          return std::nullopt;
        }
        return Real(v, d);
      }
      default:
        return std::nullopt;
    }
  }

  static std::string Integer(int64_t v, const Directive& d) {
    std::string digits;
    bool negative = false;
    uint64_t magnitude = 0;
    if (d.type == 'd') {
      negative = v < 0;
      magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    } else {
      // Unsigned and hexadecimal show the value's 32-bit pattern (64 bits when it needs them).
      magnitude = v >= INT32_MIN && v <= UINT32_MAX ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
    }
    const unsigned base = d.type == 'x' ? 16 : 10;
    do {
      digits.insert(digits.begin(), "0123456789ABCDEF"[magnitude % base]);
      magnitude /= base;
    } while (magnitude != 0);
    if (d.precision > 0 && digits.size() < static_cast<size_t>(d.precision)) {
      digits.insert(0, static_cast<size_t>(d.precision) - digits.size(), '0');
    }
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
  }

  // Exponent as the engine writes it: a sign and at least `minDigits` digits ("E+005" or "E-5").
  static std::string TidyExponent(const std::string& text, size_t minDigits, bool keepPlus) {
    const size_t e = text.find('E');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    char sign = '+';
    size_t i = e + 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++];
    std::string digits = text.substr(i);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    std::string out = mantissa + "E";
    if (sign == '-' || keepPlus) out += sign;
    return out + digits;
  }

  static std::string Real(double v, const Directive& d) {
    char buffer[kMaxFormatWidth + 400];
    switch (d.type) {
      case 'f': case 'n': {
        const int precision = d.precision < 0 ? 2 : d.precision;
        std::snprintf(buffer, sizeof buffer, "%.*f", precision, v);
        std::string s = buffer;
        if (d.type == 'n') {
          const size_t start = s[0] == '-' ? 1 : 0;
          size_t point = s.find('.');
          if (point == std::string::npos) point = s.size();
          for (size_t i = point; i > start + 3; i -= 3) s.insert(s.begin() + static_cast<std::ptrdiff_t>(i - 3), ',');
        }
        return s;
      }
      case 'e': {
        int precision = d.precision < 0 ? 15 : d.precision;
        if (precision < 1) precision = 1;
        if (precision > 18) precision = 18;
        std::snprintf(buffer, sizeof buffer, "%.*E", precision - 1, v);
        return TidyExponent(buffer, 3, true);
      }
      default: {
        int precision = d.precision < 0 ? 15 : d.precision;
        if (precision < 1) precision = 1;
        if (precision > 18) precision = 18;
        std::snprintf(buffer, sizeof buffer, "%.*G", precision, v);
        return TidyExponent(buffer, 1, false);
      }
    }
  }

  static void Pad(std::string& piece, const Directive& d) {
    if (d.width < 0 || piece.size() >= static_cast<size_t>(d.width)) return;
    const size_t fill = static_cast<size_t>(d.width) - piece.size();
    if (d.leftJustify) {
      piece.append(fill, ' ');
    } else {
      piece.insert(0, fill, ' ');
    }
  }

  const std::string& format_;
  const TFormatArgs& args_;
  size_t pos_ = 0;
  size_t next_ = 0;
};

}  // namespace

std::optional<std::string> TryFormat(const std::string& format, const TFormatArgs& args) {
  return Formatter(format, args).Run();
}

std::string Format(const std::string& format, const TFormatArgs& args) {
  std::optional<std::string> text = TryFormat(format, args);
  if (!text) throw EConvertError("Format '" + format + "' invalid or incompatible with argument");
  return *text;
}

}  // namespace gp
