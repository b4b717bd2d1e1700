#include "tools/gpr/text_format.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace gpr {

std::vector<Line> Tokenize(const std::string& source) {
  std::vector<Line> lines;
  int number = 0;
  size_t pos = 0;
  while (pos <= source.size()) {
    size_t end = source.find('\n', pos);
    if (end == std::string::npos) end = source.size();
    std::string text = source.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line;
    line.number = number;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    line.indent = static_cast<int>(i);
    while (i < text.size()) {
      char c = text[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '[' || c == ']') {
        line.tokens.push_back({c == '[' ? Token::Open : Token::Close, std::string(1, c)});
        ++i;
      } else if (c == '"') {
        std::string bytes;
        ++i;
        bool closed = false;
        while (i < text.size()) {
          char d = text[i++];
          if (d == '"') {
            closed = true;
            break;
          }
          if (d != '\\') {
            bytes += d;
            continue;
          }
          if (i >= text.size()) throw SourceError(number, "escape at the end of the line");
          char e = text[i++];
          switch (e) {
            case '\\': bytes += '\\'; break;
            case '"': bytes += '"'; break;
            case 'r': bytes += '\r'; break;
            case 'n': bytes += '\n'; break;
            case 't': bytes += '\t'; break;
            case 'x': {
              if (i + 2 > text.size()) throw SourceError(number, "short \\x escape");
              bytes += FromHex(text.substr(i, 2), number);
              i += 2;
              break;
            }
            default: throw SourceError(number, std::string("unknown escape \\") + e);
          }
        }
        if (!closed) throw SourceError(number, "unterminated string");
        line.tokens.push_back({Token::Text, bytes});
      } else {
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '"' && text[i] != '[' &&
               text[i] != ']' && text[i] != '#')
          ++i;
        line.tokens.push_back({Token::Word, text.substr(start, i - start)});
      }
    }
    if (!line.tokens.empty()) lines.push_back(std::move(line));
    if (end == source.size()) break;
  }
  return lines;
}

std::string Quote(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out + "\"";
}

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string FromHex(const std::string& hex, int line) {
  if (hex.size() % 2) throw SourceError(line, "odd number of hexadecimal digits");
  auto digit = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw SourceError(line, "bad hexadecimal digit");
  };
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
  return out;
}

const Token& TokenReader::Peek() const {
  if (AtEnd()) Fail("the line ends too early");
  return line_.tokens[at_];
}

const Token& TokenReader::Next() {
  const Token& t = Peek();
  ++at_;
  return t;
}

std::string TokenReader::Word() {
  const Token& t = Next();
  if (t.kind != Token::Word) Fail("a word was expected");
  return t.text;
}

std::string TokenReader::Text() {
  const Token& t = Next();
  if (t.kind != Token::Text) Fail("a quoted string was expected");
  return t.text;
}

int64_t TokenReader::Integer() {
  std::string w = Word();
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(w.c_str(), &end, 0);
  if (errno || end == w.c_str() || *end) Fail("'" + w + "' is not an integer");
  return v;
}

double TokenReader::Real() {
  std::string w = Word();
  char* end = nullptr;
  double v = std::strtod(w.c_str(), &end);
  if (end == w.c_str() || *end) Fail("'" + w + "' is not a number");
  return v;
}

void TokenReader::Expect(const std::string& word) {
  if (Word() != word) Fail("'" + word + "' was expected");
}

int64_t TokenReader::IntegerField(const std::string& key) {
  Expect(key);
  return Integer();
}

std::string TokenReader::TextField(const std::string& key) {
  Expect(key);
  return Text();
}

double TokenReader::RealField(const std::string& key) {
  Expect(key);
  return Real();
}

void TokenReader::ExpectEnd() {
  if (!AtEnd()) Fail("unexpected '" + line_.tokens[at_].text + "'");
}

void TokenReader::Fail(const std::string& message) const { throw SourceError(line_.number, message); }

std::string FormatReal(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string Int32List(TokenReader& r) {
  if (r.AtEnd() || r.Next().kind != Token::Open) r.Fail("'[' expected");
  std::string bytes;
  while (true) {
    if (r.AtEnd()) r.Fail("']' expected");
    if (r.Peek().kind == Token::Close) {
      r.Next();
      return bytes;
    }
    int64_t v = r.Integer();
    if (v < INT32_MIN || v > UINT32_MAX) r.Fail("a value outside 32 bits");
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
  }
}

}  // namespace gpr
