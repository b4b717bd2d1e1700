#pragma once
// Conversion between UTF-8 and the Windows code pages the games' byte strings are written in.
#include <string>
#include <string_view>

namespace platform {

enum class CodePage { Cp1250 = 1250, Cp1251 = 1251, Cp1252 = 1252 };

// Bytes of `cp` as UTF-8. Bytes the code page leaves undefined become U+FFFD.
std::string ToUtf8(std::string_view bytes, CodePage cp);

// UTF-8 as bytes of `cp`. Characters the code page lacks, and invalid UTF-8, become '?'.
std::string FromUtf8(std::string_view utf8, CodePage cp);

}  // namespace platform
