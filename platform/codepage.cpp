#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

const char* IconvName(CodePage cp) {
  switch (cp) {
    case CodePage::Cp1250: return "CP1250";
    case CodePage::Cp1251: return "CP1251";
    case CodePage::Cp1252: return "CP1252";
  }
  return "CP1252";
}

// Converts `in` from one encoding to another; an input sequence that cannot be converted is
// skipped (`skip` bytes) and replaced by `replacement`.
std::string Convert(std::string_view in, const char* from, const char* to, const std::string& replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  char buf[1024];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace one byte (one whole UTF-8 sequence where it is valid, else one byte).
    out += replacement;
    size_t skip = 1;
    if (std::string_view(from) == "UTF-8") {
      auto lead = static_cast<unsigned char>(*src);
      size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      bool whole = len <= srcLeft;
      for (size_t i = 1; whole && i < len; ++i) whole = (static_cast<unsigned char>(src[i]) & 0xC0) == 0x80;
      if (whole) skip = len;
    }
    src += skip;
    srcLeft -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string ToUtf8(std::string_view bytes, CodePage cp) {
  return Convert(bytes, IconvName(cp), "UTF-8", "\xEF\xBF\xBD");
}

std::string FromUtf8(std::string_view utf8, CodePage cp) { return Convert(utf8, "UTF-8", IconvName(cp), "?"); }

}  // namespace platform
