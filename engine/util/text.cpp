#include "engine/util/text.h"

#include <cstring>

#include "engine/data/stream.h"
#include "engine/util/constants.h"

namespace gp {

namespace {

// Upper case of one byte in the code page of the archive texts.
unsigned char UpperByte(unsigned char c, platform::CodePage cp) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c < 0x80) return c;
  switch (cp) {
    case platform::CodePage::Cp1251:
      if (c >= 0xE0) return static_cast<unsigned char>(c - 32);
      if (c == 0xB8) return 0xA8;
      if (c == 0xA2) return 0xA1;
      if (c == 0xB3) return 0xB2;
      if (c == 0xB4) return 0xA5;
      if (c == 0xBA) return 0xAA;
      if (c == 0xBF) return 0xAF;
      if (c == 0xBC) return 0xA3;
      if (c == 0xBE) return 0xBD;
      if (c >= 0x90 && c <= 0x9F && c != 0x98 && c != 0x99 && c != 0x9B) {
        // Cyrillic small letters of the upper control block (dje, gje ...).
        static const unsigned char map[16] = {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8A, 0, 0x8C, 0x8D, 0x8E, 0x8F};
        unsigned char m = map[c - 0x90];
        if (m) return m;
      }
      if (c == 0x83) return 0x81;
      return c;
    case platform::CodePage::Cp1250:
      if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<unsigned char>(c - 32);
      if (c == 0x9A || (c >= 0x9C && c <= 0x9F)) return static_cast<unsigned char>(c - 16);
      if (c == 0xB3) return 0xA3;
      if (c == 0xB9) return 0xA5;
      if (c == 0xBA) return 0xAA;
      if (c == 0xBF) return 0xAF;
      if (c == 0xBE) return 0xBC;
      return c;
    case platform::CodePage::Cp1252:
    default:
      if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<unsigned char>(c - 32);
      if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
      if (c == 0xFF) return 0x9F;
      return c;
  }
}

}  // namespace

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  platform::CodePage cp = TextCodePage();
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperByte(static_cast<unsigned char>(a[i]), cp) != UpperByte(static_cast<unsigned char>(b[i]), cp))
      return false;
  }
  return true;
}

std::string UpperCase(const std::string& text) {
  platform::CodePage cp = TextCodePage();
  std::string out = text;
  for (char& c : out) c = static_cast<char>(UpperByte(static_cast<unsigned char>(c), cp));
  return out;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  std::string rest = (!name.empty() && name.front() == '\\') ? name.substr(1) : name;
  if (!folder.empty() && folder.back() == '\\') return folder + rest;
  return folder + "\\" + rest;
}

std::string ExtractBaseName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string SplitFirstDot(std::string& text) {
  size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  std::string head = text.substr(0, dot);
  text = text.substr(dot + 1);
  return head;
}

std::string ExtractParameter(const std::string& key, const std::string& text) {
  size_t at = text.find(key);
  if (at == std::string::npos) return {};
  std::string rest = text.substr(at + key.size());
  for (char end : {',', ')', ';'}) {
    size_t stop = rest.find(end);
    if (stop != std::string::npos) return rest.substr(0, stop);
  }
  return rest;
}

void CopyToNameBuffer(char* buffer, const std::string& text, size_t n) {
  size_t count = text.size() < n ? text.size() : n;
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

namespace {
constexpr size_t kMaxScrambled = 61440;
}

std::string UnscrambleString(const std::string& text) {
  if (text.size() > kMaxScrambled) return {};
  std::string s = text;
  size_t n = s.size();
  if (n < 2) return s;
  auto byte = [&](size_t i) -> unsigned char& { return reinterpret_cast<unsigned char&>(s[i]); };
  byte(0) = static_cast<unsigned char>(byte(0) - byte(n - 1));
  for (size_t i = n - 1; i >= 1; --i) byte(i) = static_cast<unsigned char>(byte(i) - byte(i - 1));
  return s;
}

std::string ScrambleString(const std::string& text) {
  if (text.size() > kMaxScrambled) return {};
  std::string s = text;
  size_t n = s.size();
  if (n < 2) return s;
  auto byte = [&](size_t i) -> unsigned char& { return reinterpret_cast<unsigned char&>(s[i]); };
  for (size_t i = 1; i < n; ++i) byte(i) = static_cast<unsigned char>(byte(i) + byte(i - 1));
  byte(0) = static_cast<unsigned char>(byte(0) + byte(n - 1));
  return s;
}

std::string ReadTextLine(TStream& stream) {
  std::string line;
  int breaks = 0;
  unsigned char c;
  while (breaks < 2 && stream.Read(&c, 1) == 1) {
    if (c == '\r' || c == '\n') ++breaks;
    else line += static_cast<char>(c);
  }
  return line;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace gp
