#pragma once
// The engine's message and name formatter: directives "%" [index ":"] ["-"] [width] ["." precision]
// type, with "*" taking a width or precision from the arguments, and the types d (decimal), u
// (unsigned 32-bit), x (hexadecimal, capital digits), s (text), f (fixed), n (fixed with
// thousands separators), e (scientific) and g (general), in either case; "%%" writes "%". For d, u
// and x the precision is the least number of digits (zeros in front), for s the most characters,
// for f, n, e and g the digits after the point (e and g: significant digits). Formats come from
// archives, so a format is checked against its arguments: a directive with no argument left, an
// argument of the wrong kind, an unknown type or a width beyond kMaxFormatWidth is a failure,
// and the callers' own fallbacks apply.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/util/errors.h"

namespace gp {

// An argument: an integer, a real or a text.
using TFormatArg = std::variant<int64_t, double, std::string>;
using TFormatArgs = std::vector<TFormatArg>;

inline constexpr int kMaxFormatWidth = 1024;

// The formatted text, or nothing when the format does not fit its arguments.
std::optional<std::string> TryFormat(const std::string& format, const TFormatArgs& args);
// The same, raising EConvertError "Format '<format>' invalid or incompatible with argument".
std::string Format(const std::string& format, const TFormatArgs& args);

}  // namespace gp
